// The exchange of single designations between installations and profiles:
// the current designation exported as an exchange file (.FED, a ZIP archive
// of a one-record designation table) or as the plain table pair, and the
// designations of an exchange file imported as new records through PBNEU.
// Both commands leave the current drive and folder as they found them.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/window/designationexport.h"

#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/designationarchive.h"
#include "catalogue/services/designationtable.h"
#include "catalogue/services/importrefusal.h"

#include "gui/exporttarget.h"
#include "gui/standardfiledialog.h"
#include "settings/globals.h"
#include "settings/loadlangstring.h"
#include "frame/welcome/wdlganimation.h"
#include "tables/windows/importvalue.h"

#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/currentfolderscope.h"
#include "platform/winpath/filesize.h"
#include "platform/winpath/freespace.h"
#include "platform/winpath/winpath.h"
#include "platform/winpath/usertempfolder.h"
#include "xbase/table.h"
#include "xbase/tablefile.h"

#include <QApplication>
#include <QFileInfo>

namespace {

const QString kExportCaption = QStringLiteral("Festsetzung exportieren");
const QString kImportCaption = QStringLiteral("Festsetzung importieren");
// The export dialog lists this filter twice, and the index of the chosen entry decides the export
// form.
const kv::FileFilter kFedFilter{QStringLiteral("Festsetzungs-Export-Datei"), QStringLiteral("*.FED")};
// The room an export asks for at least.
constexpr qint64 kExportRoom = 1000;

// The answer is returned, but every caller in this file ignores it.
kv::MessageAnswer warn(QWidget *owner, const QString &caption, const QString &text, kv::MessageButtons buttons,
                       std::optional<kv::MessageAnswer> defaultButton = {})
{
    return kv::ui().messages->show({.owner = owner, .text = text, .caption = caption,
                                    .icon = kv::MessageIcon::Warning, .buttons = buttons,
                                    .defaultButton = defaultButton});
}

// The file the export would replace: the exchange file, or for the plain
// form its table (named also when only its memo file is there).
QString replacedFile(const QString &file, bool archive)
{
    // An empty result means nothing would be replaced.
    const winpath::Environment &environment = winpath::Environment::instance();
    if (archive)
        return environment.exists(file) ? file : QString();
    const QString table = catalogue::exportTableOf(file);
    return environment.exists(table) || environment.exists(catalogue::exportMemoOf(file)) ? table : QString();
}

// A table of the plain form's pair that a handle of this program holds open.
QString heldOpen(const QString &file)
{
    // The table is checked before its memo, and the first path held open is returned. A path that
    // cannot be resolved is skipped.
    for (const QString &path : {catalogue::exportTableOf(file), catalogue::exportMemoOf(file)}) {
        const std::optional<QString> host = winpath::Environment::instance().tryResolve(path);
        // `canonicalFilePath` is empty for a file that does not exist, so a missing file never
        // counts as open. Different spellings of the same file still compare equal.
        if (host && xbase::TableFile::isOpen(QFileInfo(*host).canonicalFilePath()))
            return path;
    }
    return {};
}

// The chosen export file and form; none when the user ended the choice.
struct ExportTarget
{
    QString file;
    bool archive = true;
};

std::optional<ExportTarget> chooseExportTarget(QWidget *owner, const QString &code)
{
    // The proposed name is the key plus .FED, for example code 1234 gives 1234.FED.
    STANDARDFILEDIALOG dialog({.owner = owner,
                               .mode = kv::FileDialogMode::Save,
                               .title = LOADLANGSTRING(kExportCaption, 5027),
                               .filters = {kFedFilter, kFedFilter},
                               .initialName = code + QStringLiteral(".FED")});
    for (;;) {
        if (!dialog.Show())
            return std::nullopt;
        // Index 1 selects the archive form; any other index writes the plain table pair.
        ExportTarget target{dialog.FileName(), dialog.INDEX() == 1};
        // The extension check ignores case: "plan.fed" is kept, "plan" becomes "plan.FED" and
        // "plan.txt" becomes "plan.txt.FED".
        if (kv::upper(target.file.right(4)) != u".FED")
            target.file += QStringLiteral(".FED");
        if (!target.archive) {
            // Only the plain form writes the table files directly, so only it is refused while a
            // handle of this program holds them open, and the dialog then opens again.
            if (const QString open = heldOpen(target.file); !open.isEmpty()) {
                warn(owner, kExportCaption,
                     QStringLiteral("Die Tabelle ") + open
                         + QStringLiteral(" ist geöffnet und kann nicht ersetzt werden.\r\n"
                                          "Bitte wählen Sie einen anderen Namen."),
                     kv::MessageButtons::Ok);
                continue;
            }
        }
        // The room question is asked only after a replace answer of Take. End stops the export,
        // ChooseAgain reopens the dialog, and any other answer accepts the target.
        frame::TargetAnswer answer = frame::askToReplace(owner, kExportCaption, replacedFile(target.file, target.archive));
        if (answer == frame::TargetAnswer::Take)
            answer = frame::askForRoom(owner, kExportCaption, target.file, kExportRoom);
        if (answer == frame::TargetAnswer::End)
            return std::nullopt;
        if (answer == frame::TargetAnswer::ChooseAgain)
            continue;
        return target;
    }
}

} // namespace

void WDTAOBJVERW::PBEXPORT()
{
    xbase::Table *table = openTable();
    // The command needs an open table with a current record; at end of file there is nothing to
    // export.
    if (!table || table->isEof())
        return;
    const QString code = table->value(catalogue::field::CODE_NR).toString().trimmed();
    // The scope is held until the method returns, including the early return after a cancelled
    // choice.
    const winpath::CurrentFolderScope folders;
    const std::optional<ExportTarget> target = chooseExportTarget(this, code);
    if (!target)
        return;

    WDLGANIMATION busy(this, kExportCaption);
    busy.INFO(QStringLiteral("Festsetzung ") + code);
    busy.SHOW();
    QString why;
    const bool written = target->archive ? catalogue::writeDesignationArchive(*table, target->file, &why)
                                         : catalogue::writeDesignationPair(*table, target->file, &why);
    // The busy dialog is ended before any message box so it does not cover the message.
    busy.ENDDIALOG();
    // A failure names the file and appends the reason. Success is reported only for the archive
    // form; the plain pair is written silently.
    if (!written)
        warn(this, kExportCaption,
             QStringLiteral("Ich konnte die Datei ") + target->file + QStringLiteral(" nicht schreiben!\r\n") + why,
             kv::MessageButtons::Ok);
    else if (target->archive)
        warn(this, kExportCaption,
             QStringLiteral("Ich habe die Festsetzung in die Datei ") + target->file + QStringLiteral(" exportiert."),
             kv::MessageButtons::Ok);
}

void WDTAOBJVERW::PBIMPORT()
{
    const winpath::CurrentFolderScope folders;
    STANDARDFILEDIALOG dialog({.owner = this,
                               .mode = kv::FileDialogMode::Open,
                               .title = kImportCaption,
                               .filters = {kFedFilter},
                               .initialName = QStringLiteral("*.FED")});
    if (!dialog.Show())
        return;
    const QString file = dialog.FileName();
    // A file whose size cannot be read ends the import without a message.
    const std::optional<qint64> size = winpath::fileSize(file);
    if (!size)
        return;
    const QString workFolder = globals().gcDBKPath;
    const std::optional<qint64> free = winpath::freeSpace(workFolder);
    // The archive's size is compared with the free space of the work folder. When the free space
    // cannot be determined, the import goes ahead.
    if (free && *free < *size) {
        warn(this, kImportCaption,
             QStringLiteral("Auf dem gewählten Datenträger steht nicht genügend Speicherplatz zur Verfügung."),
             kv::MessageButtons::Ok);
        return;
    }

    WDLGANIMATION busy(this, kImportCaption);
    // The removal of ".FED" is case-sensitive, so a file named "X.fed" is shown with its
    // extension.
    busy.INFO(QStringLiteral("Festsetzung ") + winpath::fileName(file).remove(QStringLiteral(".FED")));
    busy.SHOW();
    // Extracted in the user's own folder, never in the shared work folder.
    const catalogue::DesignationArchive archive(file, winpath::userTempFolder());
    xbase::Table *imported = archive.table();
    // When no table could be read, the reason is logged and also shown to the user.
    if (!imported) {
        qCDebug(catalogue::lcCatalogue).noquote() << "PBIMPORT: nothing imported from" << file << archive.why();
        busy.ENDDIALOG();
        catalogue::showImportRefusal(this, kImportCaption, file, archive.why());
        return;
    }
    xbase::Table *table = openTable();
    if (!table) {
        busy.ENDDIALOG();
        return;
    }
    const int fields = table->fieldCount();
    // Each imported record becomes one value list in the order of the profile table's fields,
    // numbered from 1.
    for (imported->goTop(); !imported->isEof(); imported->skip(1)) {
        // Without a CODE_NR field the key is empty, and PBNEU then asks the user for one.
        const QString key = imported->fieldPos(catalogue::field::CODE_NR) > 0
                                ? imported->value(catalogue::field::CODE_NR).toString().trimmed()
                                : QString();
        QVariantList values;
        for (int i = 1; i <= fields; ++i) {
            const QString name = table->fieldName(i);
            std::optional<QVariant> value;
            // A field the import lacks, or a value that does not fit, stays an invalid QVariant.
            // PBNEU skips invalid values, so that field keeps what the append gave it.
            if (imported->fieldPos(name) > 0) {
                // Field numbers start at 1 while the structure list starts at 0, hence i - 1.
                value = fittingValue(table->structure().at(i - 1), imported->value(name));
                if (!value)
                    qCDebug(catalogue::lcCatalogue).noquote()
                        << "PBIMPORT: the value of" << name << "of" << key << "does not fit its field; left empty";
            }
            values.append(value.value_or(QVariant()));
        }
        // The list has exactly fieldCount entries, so PBNEU copies these values instead of setting
        // defaults, and it clears them when it returns.
        setPendingValues(values);
        // An error for one designation is logged and the loop goes on to the next.
        try {
            PBNEU(key);
        } catch (const kv::Error &error) {
            qCDebug(catalogue::lcCatalogue).noquote() << "PBIMPORT: designation" << key << "not imported:" << error.toString();
        }
    }
    busy.ENDDIALOG();
}
