#pragma once

#include "platform/ui/filedialogservice.h"

#include <QString>

#include <functional>
#include <optional>

namespace frame {

// The memo file that a plain table copy has beside it: the file's name with
// ".FPT" for its extension ("C:\BOEDEN\x.FPT" for "C:\BOEDEN\x.OED").
QString memoFileBeside(const QString &file);

// An export file the user chose, with the filter selected (1-based).
struct ExportTarget
{
    QString file;
    int filter = 1;
};

// How the choice of an export file asks: the save dialog, the extension a
// name not ending in it exactly gets (".ped" becomes ".ped.PED"), the filters whose form writes a memo file beside the
// file (memoFileBeside), and the captions of the replace and free-space
// questions. The questions are owned by the dialog's owner.
struct ExportChoice
{
    kv::FileRequest dialog;
    QString extension;
    std::function<bool(int filter)> writesMemoBeside;
    QString replaceCaption;
    QString spaceCaption;
};

// What a question about a chosen export file came to.
enum class TargetAnswer {
    Take,        // the file may be written
    ChooseAgain, // the save dialog is shown again
    End          // the export ends
};

// Asks before an export writes over the file existing (empty: none is there,
// nothing is asked): Yes takes it, No chooses again, Cancel ends.
TargetAnswer askToReplace(QWidget *owner, const QString &caption, const QString &existing);

// Asks for another medium when the file system of the file has less free room
// than neededSize (nothing is asked when it has or cannot say): Yes chooses
// again, No ends.
TargetAnswer askForRoom(QWidget *owner, const QString &caption, const QString &file, qint64 neededSize);

// Lets the user choose the file an export writes, as the system's exports
// ask: a file there of that name (or the memo file the plain form writes
// beside it) is replaced only after Yes, No shows the dialog again and
// Cancel ends; a file system with less free room than neededSize asks for
// another medium, Yes shows the dialog again and No ends. Without neededSize
// (nothing to export) it ends once a file was chosen. None when it ended.
std::optional<ExportTarget> chooseExportTarget(const ExportChoice &choice, std::optional<qint64> neededSize);

} // namespace frame
