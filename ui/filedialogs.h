// SPDX-License-Identifier: MIT
#pragma once
// The dialogs the configuration file slots show, behind one seam so tests can
// answer them. The default implementation uses the Qt dialogs.

#include <QString>

class QWidget;

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Adds .kcf to a name typed without a suffix.
    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &filter);
    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &filter);
    // The "Unable to open file" box: a single OK button.
    virtual void information(QWidget *parent, const QString &title, const QString &text);
    // Yes and No, No the default; true for Yes.
    virtual bool question(QWidget *parent, const QString &title, const QString &text);
};
