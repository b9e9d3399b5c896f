#pragma once

#include "platform/ui/filedialogservice.h"

namespace kv {

// File and folder choosers on Qt's own file dialog, kept to the program's drives.
class QtFileDialogService : public FileDialogService
{
public:
    FileChoice chooseFiles(const FileRequest &request) override;
    QString chooseFolder(const FolderRequest &request) override;

    // The Qt name filter of a type-list entry: "AutoCAD-Zeichnungen (*.DWG *.DXF)".
    static QString nameFilter(const FileFilter &filter);
};

} // namespace kv
