// Renders the object-management window into PNG files for a person to look
// at: the real start on a temporary prefix with the shipped catalogue, the
// window opened from the main menu on a designation, at its form's size, and
// again on its symbol page; the search by name; then a catalogue with one
// group of every icon kind of the key tree, at its top and scrolled down.
// Usage: catalogue_window_preview <folder>

#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/templatetable.h"
#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"
#include "catalogue/window/wdtaobjverw.h"

#include "frame/emptyshellmenu.h"
#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"
#include "gui/wdlgauswahl.h"

#include "tables/ensuredictionarytables.h"

#include "cadsim/cadsystem.h"
#include "platform/registry/registry.h"
#include "platform/ui/scriptedui.h"

#include "preview.h"
#include "shellpreview.h"
#include "tempprefix.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

namespace {

// A group of every icon kind, in key order.
const char *const kIconKinds[][2] = {
    {"01000", "Art der baulichen Nutzung"},
    {"01100", "Wohnbauflächen"},
    {"01110", "Allgemeines Wohngebiet"},
    {"02000", "Maß der baulichen Nutzung"},
    {"03000", "Bauweise, Baulinien, Baugrenzen"},
    {"04000", "Flächen für den Gemeinbedarf"},
    {"05000", "Flächen für den überörtlichen Verkehr"},
    {"06000", "Verkehrsflächen"},
    {"07000", "Flächen für Versorgungsanlagen"},
    {"08000", "Hauptversorgungsleitungen"},
    {"09000", "Grünflächen"},
    {"10000", "Wasserflächen"},
    {"11000", "Aufschüttungen und Abgrabungen"},
    {"12000", "Landwirtschaft und Wald"},
    {"13000", "Natur und Landschaft"},
    {"14000", "Stadterhaltung und Denkmalschutz"},
    {"15000", "Sonstige Planzeichen"},
    {"20000", "Zonara Korvanel"},
    {"30000", "Gebäude"},
    {"40000", "Bäume"},
    {"41000", "Fahrzeuge"},
    {"42000", "Beleuchtung"},
    {"43000", "Stadtmöbel"},
    {"44000", "Personen"},
    {"45000", "Schleppkurven"},
    {"46000", "Wendeanlagen"},
    {"47000", "Eigene Planzeichen"},
};

// The current profile's table holds the icon kinds only.
void fillWithIconKinds()
{
    DBOBJVERW table;
    for (table.goTop(); !table.isEof(); table.skip(1))
        table.deleteRecord();
    for (const auto &kind : kIconKinds) {
        table.append();
        table.setValue(catalogue::field::CODE_NR, QString::fromUtf8(kind[0]));
        table.setValue(catalogue::field::TYPUS, QString::fromUtf8(kind[1]));
        table.save();
    }
    table.commit();
}

WDTAOBJVERW *openFromMenu(MYSHELLWINDOW *shell)
{
    shell->shellMenu()->itemAction(7723)->trigger();
    QMdiSubWindow *frame = shell->mdiArea()->activeSubWindow();
    return frame ? qobject_cast<WDTAOBJVERW *>(frame->widget()) : nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    tables::ensureDictionaryTables();
    catalogue::ensureTemplateTable();
    catalogue::installCatalogueServices();
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), "5 160502");
    cadsim::CadSystem cad(kv::Registry::instance());
    cad.install();
    kv::ScriptedUi ui;
    kv::UiScope scope(ui.services());
    WDTAOBJVERW::registerWindowClass();

    testsupport::runShellPreview(prefix, QSize(1280, 800), [&](MYSHELLWINDOW &shellWindow) {
        MYSHELLWINDOW *shell = &shellWindow;
        if (WDTAOBJVERW *window = openFromMenu(shell)) {
            window->SELECTOBJECT(QStringLiteral("01110"));
            window->CHKPBSAVE();
            preview.save(shell, QStringLiteral("object-window-shell"));
            preview.save(window, QStringLiteral("object-window"));
            window->TABCONTROL()->setCurrentIndex(3);
            window->CHKPBSAVE();
            preview.save(window, QStringLiteral("object-window-symbol-page"));

            QTimer::singleShot(0, [&preview] {
                if (auto *dialog = qobject_cast<wdlgAuswahl *>(QApplication::activeModalWidget())) {
                    preview.save(dialog, QStringLiteral("object-window-search"));
                    dialog->reject();
                }
            });
            window->PBSUCHENAME();
            window->PBABBRUCH();
        }
        fillWithIconKinds();
        if (WDTAOBJVERW *window = openFromMenu(shell)) {
            auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("TVFESTSETZ"));
            tree->expandAll();
            window->SELECTOBJECT(QStringLiteral("01110"));
            tree->verticalScrollBar()->setValue(0);
            preview.save(window, QStringLiteral("object-window-tree-icons"));
            tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum());
            preview.save(window, QStringLiteral("object-window-tree-icons-end"));
        }
    });
    return 0;
}
