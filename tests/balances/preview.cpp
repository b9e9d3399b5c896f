// Renders the balance viewer, one picture per tab, and the balance-object
// explorer into PNG files for a person to look at: a drawing's three balance
// tables and a schema on a temporary prefix. The reports of the four pages'
// print buttons and the structure print go to PDF files, whose pages become
// pictures too (pdftoppm), beside the print preview of the areas report.
// Usage: balances_preview <folder>

#include "balancefixture.h"

#include "balances/viewer/wdtaflbil.h"
#include "balances/viewer/wdtaflbilschema.h"
#include "balances/viewer/wexplobjtop.h"

#include "gui/mytabcontrol.h"
#include "settings/globals.h"
#include "platform/report/rpreport.h"
#include "platform/spreadsheet/spreadsheetprogram.h"
#include "platform/ui/scriptedui.h"
#include "report/qtprintoutput.h"
#include "report/reportdocument.h"
#include "report/reportengine.h"
#include "tables/ensuredictionarytables.h"

#include "pdfprintoutput.h"

#include "preview.h"
#include "tempprefix.h"

#include "report/reportpreview.h"

#include <QPrinter>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>

#include <cstdio>

namespace {

// Keeps the last report of a print button and shows its preview dialog once.
class KeepingOutput : public PdfPrintOutput
{
public:
    using PdfPrintOutput::PdfPrintOutput;

    // Writes the job's PDF through the base class first. Only while dialogName is non-empty does
    // it also build a printer and the preview dialog for the same job, show it and save its
    // picture. Clearing the name afterwards means only the first print button yields a dialog
    // picture, and the later jobs only become PDFs. pictures is dereferenced here, so it must be
    // set before a preview arrives with a name.
    void preview(const report::PrintJob &job) override
    {
        PdfPrintOutput::preview(job);
        if (!dialogName.isEmpty()) {
            const std::unique_ptr<QPrinter> printer = report::QtPrintOutput::printerFor(job);
            const std::unique_ptr<report::ReportPreview> dialog = report::QtPrintOutput::previewDialog(job, *printer);
            dialog->show();
            pictures->save(dialog.get(), dialogName);
            dialogName.clear();
        }
    }

    // Not owned: main points it at its own Preview, which outlives this output.
    const testsupport::Preview *pictures = nullptr;
    QString dialogName; // the next preview dialog is saved under it
};

} // namespace

int main(int argc, char **argv)
{
    // Built from the command line; its folder() receives every picture, PDF and page image written
    // below.
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    // The scripted UI's services stay installed for all of main, so boxes raised by the viewer or
    // the reports go to it and not to a person.
    kv::ScriptedUi ui;
    const kv::UiScope scope(ui.services());

    // Each row gives a node's name, a flag, a key number and the name of its parent in capitals,
    // with ROOT for the top. Only rows flagged 1 carry key numbers, and those are what the table
    // rows below are matched against.
    balancestest::writeSchema(1, QStringLiteral("Flächennutzung nach BauNVO"),
                              {{"Gesamtfläche", 0, "", "ROOT"},
                               {"Bauflächen", 0, "", "GESAMTFLÄCHE"},
                               {"Wohnbauflächen", 0, "", "BAUFLÄCHEN"},
                               {"Allgemeines Wohngebiet", 1, "10110", "WOHNBAUFLÄCHEN"},
                               {"Reines Wohngebiet", 1, "10120", "WOHNBAUFLÄCHEN"},
                               {"Mischgebiet", 1, "10210", "BAUFLÄCHEN"},
                               {"Verkehrsflächen", 0, "", "GESAMTFLÄCHE"},
                               {"Straßenverkehrsfläche", 1, "60110", "VERKEHRSFLÄCHEN"},
                               {"Fuß- und Radweg", 1, "60130", "VERKEHRSFLÄCHEN"},
                               {"Grünflächen", 0, "", "GESAMTFLÄCHE"},
                               {"Öffentliche Grünfläche", 1, "90110", "GRÜNFLÄCHEN"},
                               {"Spielplatz", 1, "90140", "GRÜNFLÄCHEN"}});
    // A second schema with a lone sum node, so the schema list has more than one entry to show.
    balancestest::writeSchema(2, QStringLiteral("Versiegelung"), {{"Summe", 0, "", "ROOT"}});

    const QString folder = balancestest::kFolder;
    // Each row gives a key number, a name, a value and an object id, plus optional further fields.
    // Key 99999 has no node in schema 1, so that row stays outside the schema tree.
    balancestest::makeBalanceTable(folder + QStringLiteral("FL_HAFEN"), 2,
                                   {{"10110", "Allgemeines Wohngebiet", 4820.35, "2F4A", 1, 2, 0, 0, "Reihenhaus", 24},
                                    {"10110", "Allgemeines Wohngebiet", 3150.8, "2F4B", 2, 2, 0, 0, "Doppelhaus", 12},
                                    {"10120", "Reines Wohngebiet", 2210, "2F51", 3, 1, 0, 0, "Einzelhaus", 6},
                                    {"10210", "Mischgebiet", 6125.4, "2F60", 4, 3, 1, 0, "Geschossbau", 38.5},
                                    {"60110", "Straßenverkehrsfläche", 5312.75, "3A01", 5},
                                    {"60130", "Fuß- und Radweg", 845.2, "3A07", 6},
                                    {"90110", "Öffentliche Grünfläche", 3902.6, "4C12", 7},
                                    {"90140", "Spielplatz", 640, "4C19", 8},
                                    {"99999", "Sonstige Fläche", 120, "5D02", 9}});
    balancestest::makeBalanceTable(folder + QStringLiteral("LI_HAFEN"), 2,
                                   {{"70110", "Baugrenze", 1240.5, "6B10", 1},
                                    {"70120", "Baulinie", 310.25, "6B11", 2},
                                    {"70310", "Straßenbegrenzungslinie", 2015.8, "6B2A", 3},
                                    {"70510", "Grenze des Geltungsbereichs", 1862.4, "6B30", 4}});
    // Quantities are counts, and this table is made with 0 where the other two pass 2.
    balancestest::makeBalanceTable(folder + QStringLiteral("ME_HAFEN"), 0,
                                   {{"80110", "Baum zu erhalten", 14, "7E01", 1},
                                    {"80120", "Baum zu pflanzen", 36, "7E02", 2},
                                    {"80310", "Stellplatz", 52, "7E10", 3, 0, 0, 0, "Tiefgarage", 0}});

    // With the spreadsheet program installed, as the program starts: the Excel button shows.
    const spreadsheet::SpreadsheetProgram spreadsheetProgram(QStringLiteral("Bilanz"));
    WDTAFLBIL *viewer = WDTAFLBIL::create(nullptr, folder + QStringLiteral("FL_HAFEN.DBF"), true);
    viewer->SHOW();
    // The names follow the tab order, and each picture is saved under the name at its tab's index.
    auto *tabs = viewer->findChild<MYTABCONTROL *>(QStringLiteral("TABFLBIL"));
    const char *names[] = {"balance-viewer-schema", "balance-viewer-areas", "balance-viewer-lines",
                           "balance-viewer-quantities"};
    auto *schemaTree = viewer->findChild<QTreeView *>(QStringLiteral("TRVSCHEMA"));
    // The tree is expanded first so the selection set next is visible in every tab's picture, not
    // just the schema tab's.
    schemaTree->expandAll();
    const QAbstractItemModel *schema = schemaTree->model();
    // Selects the first child of the third child of the first top-level node, which is a node two
    // levels below the top.
    schemaTree->setCurrentIndex(schema->index(0, 0, schema->index(2, 0, schema->index(0, 0))));
    // Each tab in turn is made current, and the whole viewer window is saved, not just the page.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        preview.save(viewer, QString::fromLatin1(names[tab]));
    }

    // Each page's print button, then the structure print of the shell.
    globals().gcDBKPath = QStringLiteral("C:\\ZONARA\\DBK\\");
    // The PDFs go into the picture folder too, and the first preview also shows its dialog and
    // saves its picture.
    KeepingOutput output(preview.folder());
    output.pictures = &preview;
    output.dialogName = QStringLiteral("report-preview-dialog");
    // Installs output as the report engine's output for the rest of main. The lambda reads the
    // report folder each time it is called, so the value set just above is the one used.
    const report::ReportEngineScope engine({&output, [] { return globals().gcDBKPath; }, {}});
    // Starts at 1 because tab 0 is the schema page, whose button is clicked separately next. The
    // jobs therefore arrive in the order areas, lines, quantities, schema, which is the order of
    // reportNames.
    for (int tab = 1; tab < tabs->count(); ++tab)
        tabs->ATABS().value(tab)->findChild<QPushButton *>(QStringLiteral("PBDRUCKEN"))->click();
    viewer->findChild<WDTAFLBILSCHEMA *>()->findChild<QPushButton *>(QStringLiteral("PBDRUCKEN"))->click();
    // The viewer is gone before the structure print, so that print runs without it.
    viewer->DESTROY();
    // The dictionary tables must exist in the report folder before the structure report opens its
    // table there.
    tables::ensureDictionaryTables(globals().gcDBKPath);
    RpReport structure(nullptr, globals().gcDBKPath + QStringLiteral("zant.rpt"), globals().gcDBKPath,
                       {{QStringLiteral("structure"), QStringLiteral("structure.dbf"), QStringLiteral("structure.cdx")}});
    structure.PRINT(QStringLiteral("Objektprofil"), QStringLiteral("Objektprofil.prn"), QStringLiteral("Drucken"), QString());
    const char *reportNames[] = {"report-areas", "report-lines", "report-quantities", "report-schema", "report-structure"};
    // Pairs each recorded job with its name in order, and never reads more than the five names.
    // Each job's PDF becomes page pictures, and the path of each page is printed to standard
    // output.
    for (int i = 0; i < output.calls().size() && i < 5; ++i)
        for (const QString &page : pdfPages(output.calls()[i].pdf, preview.folder() + u'/' + QString::fromLatin1(reportNames[i]), 70))
            std::printf("%s\n", qPrintable(page));

    // Opens the explorer on the balance folder for the drawing HAFEN. It expands the first child
    // of the top item and selects that child's second child, so the picture shows an opened branch
    // with a marked entry.
    auto *explorer = new WEXPLOBJTOP(nullptr, folder, QStringLiteral("HAFEN"));
    explorer->SHOW();
    QTreeWidgetItem *root = explorer->TreeView()->topLevelItem(0);
    root->child(0)->setExpanded(true);
    explorer->TreeView()->setCurrentItem(root->child(0)->child(1));
    preview.save(explorer, QStringLiteral("balance-explorer"));
    explorer->DESTROY();
    return 0;
}
