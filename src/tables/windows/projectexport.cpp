#include "tables/windows/projectexport.h"

#include "tables/pm_db.h"
#include "tables/writetablecopy.h"

#include "gui/exporttarget.h"
#include "gui/mydir.h"
#include "frame/welcome/wdlganimation.h"

#include "platform/ui/uiservices.h"
#include "platform/winpath/currentfolderscope.h"
#include "platform/winpath/winpath.h"
#include "platform/zip/zipwriter.h"

namespace {

const QString kCaption = QStringLiteral("Projektinformationen exportieren");
const QString kExtension = QStringLiteral(".PED");

kv::MessageAnswer ask(QWidget *owner, const QString &text, kv::MessageButtons buttons,
                      std::optional<kv::MessageAnswer> defaultButton = {})
{
    return kv::ui().messages->show({.owner = owner, .text = text, .caption = kCaption,
                                    .icon = kv::MessageIcon::Warning, .buttons = buttons,
                                    .defaultButton = defaultButton});
}

} // namespace

ProjectExport::ProjectExport(QWidget *owner, PM_DB &server, Scope scope)
    : mOwner(owner)
    , mServer(server)
    , mScope(scope)
{
}

void ProjectExport::run()
{
    const winpath::CurrentFolderScope folders;
    const QList<winpath::DirEntry> table = MyDir(QStringLiteral("PROJEKTE.DBF"));
    const std::optional<Target> target = chooseTarget(table.isEmpty() ? std::nullopt : std::optional(table.first().size));
    if (!target)
        return;

    WDLGANIMATION busy(mOwner, kCaption);
    busy.INFO(kCaption);
    busy.SHOW();
    QString why;
    const bool written = write(*target, &why);
    busy.ENDDIALOG();
    report(*target, written, why);
}

std::optional<ProjectExport::Target> ProjectExport::chooseTarget(std::optional<qint64> tableSize) const
{
    QList<kv::FileFilter> filters{{QStringLiteral("Projekt-Export-Datei"), QStringLiteral("*.PED")}};
    if (mScope == Scope::AllProjects)
        filters.append({QStringLiteral("Projekt-Export-Datei (Format 7700q)"), QStringLiteral("*.PED")});
    const bool archiveOffered = mScope == Scope::AllProjects;
    const std::optional<frame::ExportTarget> chosen = frame::chooseExportTarget(
        {.dialog = {.owner = mOwner, .mode = kv::FileDialogMode::Save, .title = kCaption, .filters = filters,
                    .initialName = QStringLiteral("ZA_PROJEKTE.PED")},
         .extension = kExtension,
         .writesMemoBeside = [archiveOffered](int filter) { return !archiveOffered || filter != 1; },
         .replaceCaption = kCaption,
         .spaceCaption = kCaption},
        tableSize);
    if (!chosen)
        return std::nullopt;
    return Target{chosen->file, archiveOffered && chosen->filter == 1};
}

bool ProjectExport::write(const Target &target, QString *why) const
{
    if (target.archive) {
        const QString table = mServer.filePath();
        return kv::writeZip(target.file, {table, winpath::withoutExtension(table) + QStringLiteral(".FPT")}, why);
    }
    const std::optional<qint64> count = mScope == Scope::CurrentProject ? std::optional<qint64>(1) : std::nullopt;
    return tables::writeTableCopy(mServer, target.file, count, why);
}

void ProjectExport::report(const Target &target, bool written, const QString &why) const
{
    QString text;
    if (!written)
        text = QStringLiteral("Ich konnte die Datei ") + target.file + QStringLiteral(" nicht schreiben!\r\n") + why;
    else if (target.archive)
        text = QStringLiteral("Ich habe die Projektinformationen in die Datei ") + target.file
            + QStringLiteral(" exportiert.");
    else
        text = QStringLiteral("Ich habe die Datei ") + target.file
            + QStringLiteral(" erstellt.\r\nBitte beachten Sie, dass Sie bei der Weitergabe Ihrer \r\n"
                             "Projektinformationen folgende Dateien berücksichtigen müssen:\r\n\r\n")
            + target.file + QStringLiteral(" und \r\n") + frame::memoFileBeside(target.file);
    ask(mOwner, text, kv::MessageButtons::Ok);
}
