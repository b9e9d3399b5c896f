#include "catalogue/profilewindow/profileexport.h"

#include "catalogue/profilewindow/profileimportfile.h"
#include "catalogue/profilewindow/profiletables.h"

#include "catalogue/services/cataloguetrace.h"

#include "tables/server/myserver.h"

#include "frame/kv/mydir.h"
#include "frame/standardfiledialog.h"
#include "frame/welcome/wdlganimation.h"

#include "platform/ui/uiservices.h"
#include "platform/winpath/currentfolderscope.h"
#include "platform/winpath/freespace.h"
#include "platform/winpath/winpath.h"
#include "platform/zip/zipwriter.h"

#include <memory>

namespace {

// The system's captions: the file dialog, the space question and the busy
// dialog spell the profile "Objekprofil".
const QString kCaption = QStringLiteral("Objektprofil exportieren");
const QString kShortCaption = QStringLiteral("Objekprofil exportieren");
const QString kExtension = QStringLiteral(".OED");

kv::MessageAnswer ask(QWidget *owner, const QString &caption, const QString &text, kv::MessageButtons buttons,
                      std::optional<kv::MessageAnswer> defaultButton = {})
{
    return kv::ui().messages->show({.owner = owner, .text = text, .caption = caption,
                                    .icon = kv::MessageIcon::Warning, .buttons = buttons,
                                    .defaultButton = defaultButton});
}

} // namespace

ProfileExport::ProfileExport(QWidget *owner, const QString &profileName, const QString &designationTable)
    : mOwner(owner)
    , mProfileName(profileName)
    , mDesignationTable(designationTable)
{
}

void ProfileExport::run()
{
    const winpath::CurrentFolderScope folders;
    const QString table = winpath::Environment::instance().currentDir() + mDesignationTable + QStringLiteral(".DBF");
    const QList<winpath::DirEntry> entry = MyDir(table);
    const std::optional<Target> target =
        chooseTarget(table, entry.isEmpty() ? std::nullopt : std::optional(entry.first().size));
    if (!target)
        return;

    WDLGANIMATION busy(mOwner, kShortCaption);
    busy.INFO(QStringLiteral("Objektprofil ") + mProfileName);
    busy.SHOW();
    QString why;
    const bool written = write(*target, table, &why);
    busy.ENDDIALOG();
    report(*target, written, why);
}

std::optional<ProfileExport::Target> ProfileExport::chooseTarget(const QString &table,
                                                                  std::optional<qint64> tableSize) const
{
    STANDARDFILEDIALOG dialog({.owner = mOwner, .mode = kv::FileDialogMode::Save, .title = kShortCaption,
                               .filters = {{QStringLiteral("Objektprofil-Export-Datei"), QStringLiteral("*.OED")},
                                           {QStringLiteral("Objektprofil-Export-Datei (Format 7700q)"),
                                            QStringLiteral("*.OED")}},
                               .filterIndex = 1,
                               .initialName = mProfileName + kExtension});
    for (;;) {
        if (!dialog.Show())
            return std::nullopt;
        if (!tableSize) {
            qCDebug(catalogue::lcCatalogue).noquote() << "profile export: no table" << table;
            return std::nullopt;
        }
        Target target{dialog.FileName(), dialog.INDEX() != 2};
        if (!target.file.endsWith(kExtension, Qt::CaseInsensitive))
            target.file += kExtension;
        if (const QString taken = existingName(target); !taken.isEmpty()) {
            const kv::MessageAnswer answer =
                ask(mOwner, kCaption,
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
            const kv::MessageAnswer answer =
                ask(mOwner, kShortCaption,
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
QString ProfileExport::existingName(const Target &target) const
{
    const winpath::Environment &environment = winpath::Environment::instance();
    if (environment.exists(target.file))
        return target.file;
    if (!target.archive && environment.exists(catalogue::exportMemoFile(target.file)))
        return catalogue::exportMemoFile(target.file);
    return {};
}

bool ProfileExport::write(const Target &target, const QString &table, QString *why) const
{
    if (target.archive)
        return kv::writeZip(target.file, {table, winpath::withoutExtension(table) + QStringLiteral(".FPT")}, why);
    const std::unique_ptr<MyServer> source = catalogue::openTableToCopy(table, QStringLiteral("DBFCDX"), why);
    if (!source)
        return false;
    return catalogue::copyProfileTable(*source, target.file, why);
}

void ProfileExport::report(const Target &target, bool written, const QString &why) const
{
    QString text;
    if (!written)
        text = QStringLiteral("Ich konnte die Datei ") + target.file + QStringLiteral(" nicht schreiben!\r\n") + why;
    else if (target.archive)
        text = QStringLiteral("Ich habe das Objektprofil in die Datei ") + target.file + QStringLiteral(" exportiert.");
    else
        text = QStringLiteral("Die Datei ") + target.file
            + QStringLiteral(" wurde erstellt.\r\nBitte beachten Sie, dass Sie bei der Weitergabe Ihres \r\n"
                             "Objektprofils folgende Dateien berücksichtigen müssen:\r\n\r\n")
            + target.file + QStringLiteral(" und \r\n") + catalogue::exportMemoFile(target.file);
    ask(mOwner, kCaption, text, kv::MessageButtons::Ok);
}
