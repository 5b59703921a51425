// SPDX-License-Identifier: MIT
#pragma once
// Saving the record to a .kcf file and loading one, with the dialogs and the
// messages that say why a file was refused.

#include <memory>

class FileDialogs;
class UnitRecord;
class QWidget;

class ConfigFiles {
public:
    ConfigFiles(UnitRecord &record, QWidget *dialogParent);
    ~ConfigFiles();

    // Replaces the dialogs (tests answer them); null restores the Qt dialogs.
    void setDialogs(std::unique_ptr<FileDialogs> dialogs);
    void saveRecord();
    void loadRecord();

private:
    UnitRecord &record;
    QWidget *parent;
    std::unique_ptr<FileDialogs> dialogs;
};
