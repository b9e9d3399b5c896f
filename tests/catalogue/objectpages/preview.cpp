// Renders the object-management window on its type page, its legend page
// and its layer page into PNG files for a person to look at: the real start on a temporary
// prefix with the shipped catalogue, the window opened on a public green
// space whose legend shows a block drawing the CAD system saved.
// Usage: catalogue_objectpages_preview <folder>

#include "catalogue/objectpages/objectpages.h"
#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/templatetable.h"
#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"
#include "catalogue/window/wdtaobjverw.h"

#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"

#include "tables/ensuredictionarytables.h"

#include "acad/acadsetprop.h"
#include "cadsim/acadapplication.h"
#include "cadsim/cadsystem.h"
#include "platform/automation/automationref.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/registry/registry.h"
#include "platform/ui/scriptedui.h"

#include "preview.h"
#include "shellpreview.h"
#include "tempprefix.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The record of the public green space that the window opens on and whose legend is prepared.
const QString kKey = QStringLiteral("15100");
// The support folder as the CAD side names it; prefix.host maps it to a real folder under the
// temporary prefix.
const QString kSupport = QStringLiteral("C:\\ZONARA\\SUPPORT");

// The legend of the green space: its block, saved by the CAD system, and a statute text.
void prepareLegend(const testsupport::TempPrefix &prefix, cadsim::CadSystem &cad)
{
    // The host folder must exist before SaveAs writes the drawing into it.
    QDir().mkpath(prefix.host(kSupport));
    // Saves the simulated CAD system's active drawing as GRUENFL.DWG in the support folder, so the
    // block named in LEGBLOCK below exists as a drawing there.
    kv::AutomationRef(cad.application())
        .getObject(QStringLiteral("ActiveDocument"))
        .call(QStringLiteral("SaveAs"), {kSupport + QStringLiteral("\\GRUENFL.DWG")});
    // Points the CAD system's support path at that folder, where the block is found by its name.
    ACADSETPROP(QStringLiteral("SUPPORTPATH"), kSupport);
    DBOBJVERW designations;
    // Without the record the legend stays as shipped, and the images are still written.
    if (!catalogue::seekKey(designations, kKey))
        return;
    // The "1" flags switch on the legend's block and its statute text.
    designations.setValue(catalogue::field::LEGPUTBLK, QStringLiteral("1"));
    designations.setValue(catalogue::field::LEGBLOCK, QStringLiteral("GRUENFL"));
    designations.setValue(catalogue::field::LEGPUTSATZ, QStringLiteral("1"));
    designations.setValue(catalogue::field::RECHT2, QStringLiteral("§ 1a Abs. 3 BauGB"));
    designations.setValue(catalogue::field::LEGSATZUNG,
                          QStringLiteral("Öffentliche Grünflächen sind naturnah anzulegen und dauerhaft zu "
                                         "erhalten.\r\nJe angefangene 200 m² ist ein standortgerechter Laubbaum "
                                         "zu pflanzen."));
    // Writes to the table file before the window opens, so the window's own table reads the
    // prepared legend.
    designations.save();
}

} // namespace

// Builds the application's start by hand, in order: the tables, the catalogue services, the system
// files under the prefix, the simulated CAD system, the controls, the scripted UI, and the
// registration of the window and pages. Only then does it start the shell.
int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    // Every file the run writes lies under this prefix, which lives until main returns.
    const testsupport::TempPrefix prefix;
    tables::ensureDictionaryTables();
    catalogue::ensureTemplateTable();
    catalogue::installCatalogueServices();
    // The system folder's VERSION.DAT must exist under the prefix before the shell starts.
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), "5 160502");
    cadsim::CadSystem cad(kv::Registry::instance());
    cad.install();
    const cadcontrols::ControlRegistration controls;
    kv::ScriptedUi ui;
    // The scripted UI's services are in force for the whole scope, so messages go to it and not to
    // real dialogs.
    kv::UiScope scope(ui.services());
    WDTAOBJVERW::registerWindowClass();
    // The window class and its pages are registered before the shell can open the window.
    catalogue::registerObjectPages();

    testsupport::runShellPreview(prefix, QSize(1280, 800), [&](MYSHELLWINDOW &shellWindow) {
        MYSHELLWINDOW *shell = &shellWindow;
        // The legend is prepared inside the running shell, before the window opens on the record.
        prepareLegend(prefix, cad);
        shell->EXTRASOBJEKTVERWALTUNG(kKey, QStringLiteral("ART"));
        // The window is taken from the active MDI sub-window. Without one, or with a widget of
        // another class, no image is written.
        QMdiSubWindow *frame = shell->mdiArea()->activeSubWindow();
        auto *window = frame ? qobject_cast<WDTAOBJVERW *>(frame->widget()) : nullptr;
        if (window) {
            // Runs the window's check once before each image, so the enabling and the tab marks in
            // the picture match the shown record.
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("type-page"));
            // 02110 is the line record, for the image of the type page of a line.
            window->SELECTOBJECT(QStringLiteral("02110"));
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("type-page-line"));
            window->SELECTOBJECT(kKey);
            // Tab index 10 shows the legend page, and index 9 further down shows the layer page.
            window->TABCONTROL()->setCurrentIndex(10);
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("legend-page"));
            // 01000 is a group, so the legend page is shown in its state for a group.
            window->SELECTOBJECT(QStringLiteral("01000"));
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("legend-page-group"));
            window->SELECTOBJECT(kKey);
            window->TABCONTROL()->setCurrentIndex(9);
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("layer-page"));
            window->SELECTOBJECT(QStringLiteral("02110"));
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("layer-page-line"));
        }
    });
    // Returns 0 in every case, including when no window was found.
    return 0;
}
