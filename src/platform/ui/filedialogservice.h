#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace kv {

// One entry of a file chooser's type list: ("AutoCAD-Zeichnungen", "*.DWG").
struct FileFilter
{
    QString label{}; // what the list shows
    QString mask{};  // one DOS mask or several joined by ";" ("*.DWG;*.DXF")

    friend bool operator==(const FileFilter &, const FileFilter &) = default;
};

// Whether a file chooser picks files to read or a name to write.
enum class FileDialogMode { Open, Save };

// One file chooser as the caller asks for it. Paths are in Windows form.
struct FileRequest
{
    QWidget *owner = nullptr;
    FileDialogMode mode = FileDialogMode::Open;
    QString title{};
    QList<FileFilter> filters{}; // none: every file
    int filterIndex = 1;         // 1-based: the filter selected at the start
    QString initialFolder{};     // empty: the current folder
    QString initialName{};       // a file name or a mask for the name field
    bool multiSelect = false;    // open several files at once

    friend bool operator==(const FileRequest &, const FileRequest &) = default;
};

// What a file chooser gave back.
struct FileChoice
{
    QStringList files{}; // full Windows-form paths; empty when cancelled
    int filterIndex = 1; // 1-based: the filter selected when the chooser closed

    // True when the user cancelled.
    bool isCancelled() const { return files.isEmpty(); }

    friend bool operator==(const FileChoice &, const FileChoice &) = default;
};

// One folder chooser as the caller asks for it.
struct FolderRequest
{
    QWidget *owner = nullptr;
    QString title{};
    QString initialFolder{}; // Windows form; the chooser starts there, or at its nearest existing parent;
                             // empty: at the root of the current drive

    friend bool operator==(const FolderRequest &, const FolderRequest &) = default;
};

// File and folder choosers (kv::ui().files). They speak Windows-form paths on the
// program's drives; a cancel gives an empty result.
class FileDialogService
{
public:
    virtual ~FileDialogService() = default;

    // Lets the user pick files to open or a name to save under.
    virtual FileChoice chooseFiles(const FileRequest &request) = 0;

    // Lets the user pick a folder; its path without trailing backslash (a drive root
    // keeps its one), empty when cancelled.
    virtual QString chooseFolder(const FolderRequest &request) = 0;
};

} // namespace kv
