// Exporting the marked profile and importing a profile in the profile window.

#include "catalogue/profilewindow/wdtaobjektprofil.h"

#include "catalogue/profilewindow/profileexport.h"
#include "catalogue/profilewindow/profileimportfile.h"

#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/dbobjprof.h"
#include "catalogue/services/importrefusal.h"

#include "gui/mydir.h"
#include "gui/standardfiledialog.h"
#include "frame/welcome/wdlganimation.h"

#include "platform/clock/clock.h"
#include "platform/text/germandate.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/currentfolderscope.h"
#include "platform/winpath/freespace.h"
#include "platform/winpath/winpath.h"
#include "platform/winpath/usertempfolder.h"

namespace {

// One caption shared by the file dialog, the busy box and every message of the import.
const QString kImportCaption = QStringLiteral("Objektdaten importieren");

} // namespace

void WDTAOBJEKTPROFIL::PBEXPORT()
{
    if (!locateSelected())
        return;
    ProfileExport(this, mServer->FieldGetTrim(u"PNAME"), mServer->FieldGetTrim(u"DATEI")).run();
}

void WDTAOBJEKTPROFIL::PBIMPORT()
{
    const winpath::CurrentFolderScope folders;
    // The new table is written to this folder, and free space is checked there.
    const QString workFolder = winpath::Environment::instance().currentDir();
    STANDARDFILEDIALOG dialog({.owner = this, .mode = kv::FileDialogMode::Open, .title = kImportCaption,
                               .filters = {{QStringLiteral("Objektdaten-Export-Datei"), QStringLiteral("*.OED")}},
                               .initialName = QStringLiteral("*.OED")});
    if (!dialog.Show())
        return;
    const QString file = dialog.FileName();
    const QList<winpath::DirEntry> entry = MyDir(file);
    // An empty listing, for a file that cannot be found, ends the import without a message.
    if (entry.isEmpty())
        return;
    // The new table is written to the work folder.
    const std::optional<qint64> free = winpath::freeSpace(workFolder);
    // When the free space cannot be determined, the check is skipped. Otherwise the export file's
    // size is the measure.
    if (free && *free < entry.first().size) {
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Auf dem gewählten Datenträger steht nicht genügend "
                                                        "Speicherplatz zur Verfügung."),
                                 .caption = kImportCaption,
                                 .icon = kv::MessageIcon::Warning,
                                 .buttons = kv::MessageButtons::Ok});
        return;
    }

    // For example, "Plan.OED" gives "Plan", which becomes the wanted name and the start of the
    // description.
    const QString base = winpath::fileName(file).remove(QStringLiteral(".OED"));
    WDLGANIMATION busy(this, kImportCaption);
    busy.INFO(QStringLiteral("Objektprofil ") + base);
    busy.SHOW();
    // Read whole before the counter gives the new profile its number: a file
    // refused costs none. Extracted in the user's own folder, never in the
    // shared work folder.
    catalogue::ProfileImportFile imported(file, winpath::userTempFolder());
    if (!imported.isRead()) {
        qCDebug(catalogue::lcCatalogue).noquote() << "profile import of" << file << "refused:" << imported.why();
        busy.ENDDIALOG();
        catalogue::showImportRefusal(this, kImportCaption, file, imported.why());
        return;
    }
    // Kept so that a failed copy can return the server to the profile marked before the import.
    const qint64 marked = mServer->recNo();
    const QString today = kv::formatGermanDate(kv::Clock::instance().currentDateTime().date());
    // The name may change if it is taken. The returned table name names the new table file, for
    // example ZANT0042.DBF, and the appended record is not yet saved.
    const QString made = APPENDPROFILE(base, base + QStringLiteral(" (importiert am ") + today + u')');
    const bool copied = imported.copyTo(workFolder + made + QStringLiteral(".DBF"));
    if (copied) {
        showStatus(made + QStringLiteral(" wurde erzeugt!"));
        // The record is saved only after the table exists. On failure it is left unsaved, and the
        // server is refreshed and returned to the marked record.
        mServer->SaveRecord();
    } else {
        qCDebug(catalogue::lcCatalogue).noquote() << "profile import of" << file << "failed:" << imported.why();
        showStatus(made + QStringLiteral(" nicht erzeugt!"));
        mServer->refresh();
        mServer->goTo(marked);
    }
    REFRESHVIEW();
    // The busy box closes before the refusal box so that it does not cover it.
    busy.ENDDIALOG();
    if (!copied)
        catalogue::showImportRefusal(this, kImportCaption, file, imported.why());
}
