#include "tables/windows/projectexport.h"

#include "tables/pm_db.h"
#include "tables/writetablecopy.h"

#include "frame/kv/debug.h"
#include "frame/kv/mydir.h"
#include "frame/standardfiledialog.h"
#include "frame/welcome/wdlganimation.h"

#include "platform/ui/uiservices.h"
#include "platform/winpath/currentfolderscope.h"
#include "platform/winpath/freespace.h"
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

// The memo file of a plain copy: the chosen name with ".FPT" for its extension.
QString memoFileOf(const QString &file)
{
    return winpath::withoutExtension(file) + QStringLiteral(".FPT");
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
    STANDARDFILEDIALOG dialog({.owner = mOwner, .mode = kv::FileDialogMode::Save, .title = kCaption,
                               .filters = filters, .initialName = QStringLiteral("ZA_PROJEKTE.PED")});
    for (;;) {
        if (!dialog.Show())
            return std::nullopt;
        Target target{dialog.FileName(), mScope == Scope::AllProjects && dialog.INDEX() == 1};
        if (!target.file.endsWith(kExtension))
            target.file += kExtension;
        if (!tableSize) {
            qCDebug(kv::lcKv) << "project export: no PROJEKTE.DBF in the current folder"
                              << winpath::Environment::instance().currentDir();
            return std::nullopt;
        }
        if (const QString taken = existingName(target); !taken.isEmpty()) {
            const kv::MessageAnswer answer =
                ask(mOwner,
                    QStringLiteral("Dieser Ordner enthält bereits eine Datei namens ") + taken
                        + QStringLiteral(".\r\nSoll die vorhandene Datei ersetzt werden?"),
                    kv::MessageButtons::YesNoCancel, kv::MessageAnswer::No);
            if (answer == kv::MessageAnswer::Cancel)
                return std::nullopt;
            if (answer != kv::MessageAnswer::Yes)
                continue;
        }
        const std::optional<qint64> free = winpath::freeSpace(target.file);
        if (free && *free < *tableSize) {
            const kv::MessageAnswer answer = ask(
                mOwner,
                QStringLiteral("Auf dem gewählten Datenträger steht nicht genügend Speicherplatz zur Verfügung.\r\n"
                               "Wollen Sie einen anderen Datenträger wählen?"),
                kv::MessageButtons::YesNo);
            if (answer == kv::MessageAnswer::Yes)
                continue;
            return std::nullopt;
        }
        return target;
    }
}

// The name of a file the export would replace: the chosen file, or for a
// plain copy its memo file, which may belong to another table; empty when
// neither is there.
QString ProjectExport::existingName(const Target &target) const
{
    const winpath::Environment &environment = winpath::Environment::instance();
    if (environment.exists(target.file))
        return target.file;
    if (!target.archive && environment.exists(memoFileOf(target.file)))
        return memoFileOf(target.file);
    return {};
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
            + target.file + QStringLiteral(" und \r\n") + memoFileOf(target.file);
    ask(mOwner, text, kv::MessageButtons::Ok);
}
