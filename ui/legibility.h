// SPDX-License-Identifier: MIT
#pragma once
// What keeps the window legible: the application sheet's additions, tool
// tips, and sizes that follow the font and the language.

#include <QString>

namespace Ui {
class MainThread;
}

class Legibility {
public:
    explicit Legibility(Ui::MainThread &form);

    // Rules the application's sheet adds to the dark one.
    static QString sheet();
    // Texts and sizes of the current language.
    void retranslate();

private:
    Ui::MainThread &ui;
};
