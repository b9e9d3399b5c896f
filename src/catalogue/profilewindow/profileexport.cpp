/*
 * Exports one profile's designation table to a file the user picks. run finds the table in the
 * work folder and lets chooseTarget ask for the file, then writes it behind a busy dialog and
 * reports the outcome. chooseTarget turns the dialog's chosen filter into a Target: the first
 * filter means a ZIP archive of the table and its memo file, the second a plain copy with its memo
 * file beside it. write takes its route from Target::archive and fills a reason on failure, which
 * report puts into the one message box.
 */
#include "catalogue/profilewindow/profileexport.h"

#include "catalogue/profilewindow/profiletables.h"

#include "tables/server/myserver.h"

#include "gui/exporttarget.h"
#include "gui/mydir.h"
#include "frame/welcome/wdlganimation.h"

#include "platform/ui/uiservices.h"
#include "platform/winpath/currentfolderscope.h"
#include "platform/winpath/winpath.h"
#include "platform/zip/zipwriter.h"

#include <memory>

namespace {

// The system's captions: the file dialog, the space question and the busy
// dialog spell the profile "Objekprofil".
const QString kCaption = QStringLiteral("Objektprofil exportieren");
const QString kShortCaption = QStringLiteral("Objekprofil exportieren");
const QString kExtension = QStringLiteral(".OED");

} // namespace

ProfileExport::ProfileExport(QWidget *owner, const QString &profileName, const QString &designationTable)
    : mOwner(owner)
    , mProfileName(profileName)
    , mDesignationTable(designationTable)
{
}

void ProfileExport::run()
{
    // The scope puts back the current drive and folder when run returns, on every path out, the
    // early return after a cancelled dialog included.
    const winpath::CurrentFolderScope folders;
    const QString table = winpath::Environment::instance().currentDir() + mDesignationTable + QStringLiteral(".DBF");
    // MyDir lists the table file; when it is missing, chooseTarget gets no size at all rather than
    // a size of zero.
    const QList<winpath::DirEntry> entry = MyDir(table);
    const std::optional<Target> target = chooseTarget(entry.isEmpty() ? std::nullopt : std::optional(entry.first().size));
    if (!target)
        return;

    WDLGANIMATION busy(mOwner, kShortCaption);
    busy.INFO(QStringLiteral("Objektprofil ") + mProfileName);
    busy.SHOW();
    QString why;
    // why collects the failure reason from whichever write route ran; the busy dialog is ended
    // before report shows its message box, so the two never overlap.
    const bool written = write(*target, table, &why);
    busy.ENDDIALOG();
    report(*target, written, why);
}

std::optional<ProfileExport::Target> ProfileExport::chooseTarget(std::optional<qint64> tableSize) const
{
    const std::optional<frame::ExportTarget> chosen = frame::chooseExportTarget(
        {.dialog = {.owner = mOwner, .mode = kv::FileDialogMode::Save, .title = kShortCaption,
                    .filters = {{QStringLiteral("Objektprofil-Export-Datei"), QStringLiteral("*.OED")},
                                {QStringLiteral("Objektprofil-Export-Datei (Format 7700q)"), QStringLiteral("*.OED")}},
                    .filterIndex = 1,
                    .initialName = mProfileName + kExtension},
         .extension = kExtension,
         .writesMemoBeside = [](int filter) { return filter == 2; },
         .replaceCaption = kCaption,
         .spaceCaption = kShortCaption},
        tableSize);
    if (!chosen)
        return std::nullopt;
    // Only filter 2, the one that writes its memo file beside the copy, gives a plain copy; any
    // other filter index means the archive.
    return Target{chosen->file, chosen->filter != 2};
}

bool ProfileExport::write(const Target &target, const QString &table, QString *why) const
{
    // The archive holds the table and the .FPT of the same base name, e.g. ZANT0007.DBF and
    // ZANT0007.FPT.
    if (target.archive)
        return kv::writeZip(target.file, {table, winpath::withoutExtension(table) + QStringLiteral(".FPT")}, why);
    // The plain copy opens the table with the CDX driver and copies it record by record; a failed
    // open leaves its reason in why, and the result is false.
    const std::unique_ptr<MyServer> source = catalogue::openTableToCopy(table, QStringLiteral("DBFCDX"), why);
    return source && catalogue::copyProfileTable(*source, target.file, why);
}

void ProfileExport::report(const Target &target, bool written, const QString &why) const
{
    QString text;
    // A failure shows the reason on a line of its own. A plain copy names both files, because the
    // memo file has to travel with it.
    if (!written)
        text = QStringLiteral("Ich konnte die Datei ") + target.file + QStringLiteral(" nicht schreiben!\r\n") + why;
    else if (target.archive)
        text = QStringLiteral("Ich habe das Objektprofil in die Datei ") + target.file + QStringLiteral(" exportiert.");
    else
        text = QStringLiteral("Die Datei ") + target.file
            + QStringLiteral(" wurde erstellt.\r\nBitte beachten Sie, dass Sie bei der Weitergabe Ihres \r\n"
                             "Objektprofils folgende Dateien berücksichtigen müssen:\r\n\r\n")
            + target.file + QStringLiteral(" und \r\n") + frame::memoFileBeside(target.file);
    kv::ui().messages->show({.owner = mOwner, .text = text, .caption = kCaption, .icon = kv::MessageIcon::Warning,
                             .buttons = kv::MessageButtons::Ok});
}
