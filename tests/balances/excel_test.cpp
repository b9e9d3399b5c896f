// The spreadsheet export as the user starts it: the balance viewer's Excel
// button, each page writing its sheet to the spreadsheet stand-in, and the
// workbook handed over as an .xlsx file.

#include "excelfixture.h"
#include "runprogram.h"

#include "balances/viewer/wdtaflbil.h"
#include "balances/viewer/wdtaflbilschema.h"
#include "balances/viewer/wdtalinebiltable.h"
#include "balances/viewer/wdtamengbiltable.h"

#include "platform/automation/automationerror.h"
#include "platform/spreadsheet/workbookfile.h"
#include "xbase/table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

#include <functional>

#include <sys/stat.h>

#include "qtprinters.h"

namespace {

using spreadsheet::Workbook;

// Wraps UTF-8 text as a QString in a QVariant, so expected cells hold strings rather than raw
// character pointers.
QVariant T(const char *text)
{
    return QString::fromUtf8(text);
}

// Every expected number becomes a double QVariant, so N(1200) and N(0.12) carry the same type.
QVariant N(double number)
{
    return number;
}

const QVariant empty;

// A drawing's name as the titles give it: the project folder and the name.
QString drawing(const char *name)
{
    return balancestest::kFolder + QString::fromUtf8(name);
}

// The sheet number is 1-based, and value() turns a missing sheet into an empty list instead of an
// out-of-range access.
QList<int> fittedColumns(const Workbook &workbook, int sheet)
{
    return workbook.sheets.value(sheet - 1).columnWidths.keys();
}

QPushButton *excelButton(const WDTAFLBIL &viewer)
{
    return viewer.findChild<QPushButton *>(QStringLiteral("PBEXCEL"));
}

// The first four columns are the key, the description and the size in two units; the cumulative
// block reuses only those four through first(4).
const QVariantList kAreaHeaders{T("Schlüssel"), T("Bezeichnung"), T("Größe m²"), T("Größe ha"), T("ID"),
                                T("NUMMER"),    T("WERT1"),       T("WERT2"),    T("WERT3")};
const QVariantList kLineHeaders{T("Schlüssel"), T("Bezeichnung"), T("Länge m"), T("Länge km"), T("ID"),
                                T("NUMMER"),    T("WERT1"),       T("WERT2"),   T("WERT3")};
// Quantity sheets have no size columns, so the key and description are followed directly by the
// table's fields.
const QVariantList kQuantityHeaders{T("Schlüssel"), T("Bezeichnung"), T("ID"),    T("NUMMER"),       T("WERT1"),
                                    T("WERT2"),     T("WERT3"),       T("GEBÄUDETYPUS"), T("WOHNEINHEITEN")};

} // namespace

class FourPagesTest : public ExcelTest
{
protected:
    // A drawing PLAN with rows in all three tables and the example schema;
    // its viewer, on top of the CAD system.
    WDTAFLBIL *openFourPages()
    {
        addExampleSchema();
        // Key 10110 appears twice (1200 and 800), so its cumulative sum is 2000, and a 60110 row
        // between them makes the sheet sort by key; rows with fewer fields leave the rest empty,
        // and those are exported as 0.
        writeTable(QStringLiteral("FL_PLAN"), {{"10110", "Wohngebiet", 1200, "1A", 1, 11, 12, 13},
                                               {"60110", "Straße", 300, "6A", 2},
                                               {"10110", "Wohngebiet", 800, "1B", 3}});
        // The rows are out of key order (L2 comes last), so the individual list has to reorder
        // them to L1, L2, L3.
        writeTable(QStringLiteral("LI_PLAN"), {{"20110", "Straßenbegrenzung", 1200, "L1", 1},
                                               {"30110", "Baugrenze", 2500, "L3", 3},
                                               {"20110", "Straßenbegrenzung", 800, "L2", 2}});
        // The ID "007" checks that leading zeros survive as text; only the last row fills all ten
        // fields, including the type and the units.
        writeTable(QStringLiteral("ME_PLAN"), {{"40110", "Baum", 3, "M1", 1},
                                               {"40110", "Baum", 2, "007", 2},
                                               {"50110", "Wohnhaus", 1, "M3", 3, 1, 2, 3, "EFH", 2.5}});
        // Only the area table's path is passed, yet the checks below expect sheets for LI_PLAN and
        // ME_PLAN as well.
        return openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    }
};

TEST_F(FourPagesTest, TheExcelButtonWritesEveryPagesSheetAtItsRowsAndColumns)
{
    WDTAFLBIL *viewer = openFourPages();
    ASSERT_TRUE(viewer);
    // This caption follows from the default ids, as the registration test below shows for the ".9"
    // id.
    EXPECT_EQ(excelButton(*viewer)->text(), "&Excel2000");
    // The schema tree is read from the viewer so the expected fourth sheet is built from the same
    // entries.
    const QList<balances::PrintEntry> tree = viewer->findChild<WDTAFLBILSCHEMA *>()->GETPRINTARRAY();
    ASSERT_FALSE(tree.isEmpty());

    pressExcel(*viewer);

    // After exporting, the viewer keeps no automation object.
    EXPECT_TRUE(viewer->EXCEL().isNull());
    EXPECT_TRUE(handled.isEmpty());
    ASSERT_EQ(spreadsheetProgram->shownWorkbooks().size(), 1);
    const Workbook &book = lastWorkbook();
    EXPECT_EQ(sheetNames(book),
              QStringList({"Flächenbilanz", "Längenbilanz", "Mengenbilanz", "Flächenbilanzschema"}));
    // activeSheet is zero-based, unlike the 1-based sheet numbers passed to rowsOf, so 2 is the
    // quantity sheet, the last list page written.
    EXPECT_EQ(book.activeSheet, 2); // sheet 3

    // The title row is followed by three empty rows, so the tree starts at row 5.
    QList<QVariantList> schema{{T("Flächenbilanzschema für ") .toString() + drawing("PLAN")}, {}, {}, {}};
    for (const balances::PrintEntry &entry : tree) {
        // level - 1 null values act as empty cells, so an entry of level 3 lands in column C.
        QVariantList row(entry.level - 1);
        row.append(entry.text);
        schema.append(row);
    }
    EXPECT_EQ(rowsOf(book, 4, int(schema.size())), schema);
    // The first entry totals all area rows: 1200 + 300 + 800 = 2300.
    EXPECT_EQ(schema[4], QVariantList({T("GESAMTFLÄCHE    (2300.00 m²)")}));

    // Layout: title in row 1, heading in row 4, headers in row 6, rows 7-9 sorted by key, three
    // empty rows, then the cumulative heading in 13, headers in 15 and sums from 16; hectares are
    // m² / 10000, so 1200 gives 0.12 and the sum 2000 gives 0.2.
    EXPECT_EQ(rowsOf(book, 1, 18),
              (QList<QVariantList>{
                  {QString(QStringLiteral("Flächenbilanz für ") + drawing("PLAN"))},
                  {},
                  {},
                  {T("Einzelnachweis der Flächen (aufgelistet nach Schlüsselnummer)")},
                  {},
                  kAreaHeaders,
                  {T("10110"), T("Wohngebiet"), N(1200), N(0.12), T("1A"), N(1), N(11), N(12), N(13)},
                  {T("10110"), T("Wohngebiet"), N(800), N(0.08), T("1B"), N(3), N(0), N(0), N(0)},
                  {T("60110"), T("Straße"), N(300), N(0.03), T("6A"), N(2), N(0), N(0), N(0)},
                  {},
                  {},
                  {},
                  {T("Kumulierter Nachweis der Flächen (aufgelistet nach Schlüsselnummer)")},
                  {},
                  kAreaHeaders.first(4),
                  {T("10110"), T("Wohngebiet"), N(2000), N(0.2)},
                  {T("60110"), T("Straße"), N(300), N(0.03)},
                  {},
              }));
    // Kilometres are metres / 1000, so 2500 gives 2.5 and the 10110-style run 1200 + 800 gives 2.
    EXPECT_EQ(rowsOf(book, 2, 17),
              (QList<QVariantList>{
                  {QString(QStringLiteral("Längenbilanz für ") + drawing("PLAN"))},
                  {},
                  {},
                  {T("Einzelnachweis der Längen (aufgelistet nach Schlüsselnummer)")},
                  {},
                  kLineHeaders,
                  {T("20110"), T("Straßenbegrenzung"), N(1200), N(1.2), T("L1"), N(1), N(0), N(0), N(0)},
                  {T("20110"), T("Straßenbegrenzung"), N(800), N(0.8), T("L2"), N(2), N(0), N(0), N(0)},
                  {T("30110"), T("Baugrenze"), N(2500), N(2.5), T("L3"), N(3), N(0), N(0), N(0)},
                  {},
                  {},
                  {},
                  {T("Kumulierter Nachweis der Längen (aufgelistet nach Schlüsselnummer)")},
                  {},
                  kLineHeaders.first(4),
                  {T("20110"), T("Straßenbegrenzung"), N(2000), N(2)},
                  {T("30110"), T("Baugrenze"), N(2500), N(2.5)},
              }));
    // The type column is exported as a 30-character field, so an empty type becomes 30 blanks and
    // "EFH" is padded to 30.
    const QString blankType(30, u' ');
    // The cumulative "Anzahl" sums the third field of each row, so key 40110 gives 3 + 2 = 5.
    EXPECT_EQ(rowsOf(book, 3, 17),
              (QList<QVariantList>{
                  {QString(QStringLiteral("Mengenbilanz für ") + drawing("PLAN"))},
                  {},
                  {},
                  {T("Einzelnachweis der Objekte (aufgelistet nach Schlüsselnummer)")},
                  {},
                  kQuantityHeaders,
                  {T("40110"), T("Baum"), T("M1"), N(1), N(0), N(0), N(0), blankType, N(0)},
                  {T("40110"), T("Baum"), T("007"), N(2), N(0), N(0), N(0), blankType, N(0)},
                  {T("50110"), T("Wohnhaus"), T("M3"), N(3), N(1), N(2), N(3), T("EFH").toString().leftJustified(30),
                   N(2.5)},
                  {},
                  {},
                  {},
                  {T("Kumulierter Nachweis der Objekte (aufgelistet nach Schlüsselnummer)")},
                  {},
                  {T("Schlüssel"), T("Bezeichnung"), T("Anzahl")},
                  {T("40110"), T("Baum"), N(5)},
                  {T("50110"), T("Wohnhaus"), N(1)},
              }));

    // Each list export fits the active sheet's columns; the schema's none.
    EXPECT_EQ(fittedColumns(book, 1), QList<int>({2, 3, 4, 5}));
    // Columns 2-5 are the description, the two size columns and the ID.
    EXPECT_EQ(fittedColumns(book, 2), QList<int>({2, 3, 4, 5}));
    // Quantity sheets fit only the description and the ID.
    EXPECT_EQ(fittedColumns(book, 3), QList<int>({2, 3}));
    EXPECT_EQ(fittedColumns(book, 4), QList<int>());
    // sheets[1] is the line sheet; the fitted width is the longest description plus one: 17
    // characters of "Straßenbegrenzung" + 1 = 18.
    EXPECT_EQ(book.sheets[1].columnWidths.value(2), double(QStringLiteral("Straßenbegrenzung").size() + 1));

    // Each list page's table is left at its end.
    for (const QObject *server : {viewer->SERVER(), viewer->findChild<WDTALINEBILTABLE *>()->SERVER(),
                                  viewer->findChild<WDTAMENGBILTABLE *>()->SERVER()})
        EXPECT_TRUE(qobject_cast<const xbase::Table *>(server)->isEof());
}

TEST_F(FourPagesTest, TheFileOpenpyxlReadsHasTheSheetsTypesAndWidths)
{
    WDTAFLBIL *viewer = openFourPages();
    ASSERT_TRUE(viewer);
    pressExcel(*viewer);
    // Exactly one file is handed to the desktop to open.
    ASSERT_EQ(ui.openedDocuments().size(), 1);
    const QString file = ui.openedDocuments().first();
    EXPECT_EQ(file, "C:\\Arbeitsmappen\\Bilanz 14.12.2026 09.30.05.xlsx");

    // A Python script reads the written .xlsx and prints JSON with the sheet names, the active
    // sheet, the cells and the column widths; prefix.host maps the Windows-style path to a path on
    // this machine.
    const testsupport::ProgramOutput output =
        testsupport::runProgram(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral(KORVANEL_XLSX_DUMP), prefix.host(file)});
    ASSERT_EQ(output.exitCode, 0);
    const QJsonObject read = QJsonDocument::fromJson(output.out).object();
    EXPECT_EQ(read[u"sheets"].toVariant().toStringList(),
              QStringList({"Flächenbilanz", "Längenbilanz", "Mengenbilanz", "Flächenbilanzschema"}));
    EXPECT_EQ(read[u"active"].toString(), "Mengenbilanz");

    // Each cell entry is [sheet, reference, type, value]; keying by "sheet!reference" allows
    // direct lookups.
    QHash<QString, QJsonArray> cells; // "sheet!A1" -> [type, value]
    for (const QJsonValue cell : read[u"cells"].toArray())
        cells.insert(cell[0].toString() + u'!' + cell[1].toString(), cell.toArray());
    const auto typeAndValue = [&](const char *at) {
        const QJsonArray cell = cells.value(QString::fromUtf8(at));
        // Only complete four-element entries give "type:value" (for example "s:10110" or
        // "n:1200"); a missing cell gives an empty string and fails the comparison.
        return cell.size() == 4 ? cell[2].toString() + u':' + cell[3].toVariant().toString() : QString();
    };
    EXPECT_EQ(typeAndValue("Flächenbilanz!A7"), "s:10110");
    EXPECT_EQ(typeAndValue("Flächenbilanz!C7"), "n:1200");
    EXPECT_EQ(typeAndValue("Flächenbilanz!D7"), "n:0.12");
    EXPECT_EQ(typeAndValue("Flächenbilanz!E7"), "s:1A");
    EXPECT_EQ(typeAndValue("Längenbilanz!D9"), "n:2.5");
    // The leading zeros survive only because the cell is written as a string.
    EXPECT_EQ(typeAndValue("Mengenbilanz!C8"), "s:007");
    EXPECT_EQ(typeAndValue("Mengenbilanz!I9"), "n:2.5");
    EXPECT_EQ(typeAndValue("Flächenbilanzschema!A1"), "s:Flächenbilanzschema für C:\\PROJ\\SACHDAT\\PLAN");

    // The fitted columns carry their widths (the writer adds its padding).
    const QJsonObject widths = read[u"widths"].toObject();
    // The letters B-E are columns 2-5, as in the workbook checks above.
    EXPECT_EQ(widths[u"Flächenbilanz"].toObject().keys(), QStringList({"B", "C", "D", "E"}));
    EXPECT_EQ(widths[u"Mengenbilanz"].toObject().keys(), QStringList({"B", "C"}));
    EXPECT_TRUE(widths[u"Flächenbilanzschema"].toObject().isEmpty());
    const double bezeichnung = widths[u"Längenbilanz"].toObject()[u"B"].toDouble();
    // The written width is 18 plus whatever padding the writer adds, so a range is checked instead
    // of an exact value.
    EXPECT_GE(bezeichnung, 18.0);
    EXPECT_LE(bezeichnung, 19.0);
}

TEST_F(ExcelTest, TheEdgeCasesOfTheSheets)
{
    // Each case lists its tables' rows; an empty list means that table is not written at all.
    struct Case
    {
        const char *name;
        QList<balancestest::Row> areas;
        QList<balancestest::Row> lines;
        QList<balancestest::Row> quantities;
        std::function<void(const Workbook &)> check;
    };
    const QList<Case> cases{
        {"a line of 2500 m, a run of 1200 m and 800 m, and only a line table",
         {},
         {{"20110", "Grenze", 1200, "L1"}, {"20110", "Grenze", 800, "L2"}, {"30110", "Baugrenze", 2500, "L3"}},
         {},
         [](const Workbook &book) {
             // Pages without a table keep their default names, and no schema sheet is added; the
             // only written sheet becomes the active one.
             EXPECT_EQ(sheetNames(book), QStringList({"Tabelle1", "Längenbilanz", "Tabelle3"}));
             EXPECT_EQ(book.activeSheet, 1);
             EXPECT_TRUE(book.sheets[0].isEmpty());
             // The rows are sorted by key, so 30110 is the last detail row (row 9), and the run
             // 1200 + 800 = 2000 m gives 2 km in row 16.
             EXPECT_EQ(rowOf(book, 2, 9).first(4), QVariantList({T("30110"), T("Baugrenze"), N(2500), N(2.5)}));
             EXPECT_EQ(rowOf(book, 2, 16), QVariantList({T("20110"), T("Grenze"), N(2000), N(2)}));
             EXPECT_EQ(rowOf(book, 2, 1), QVariantList({T("Längenbilanz für ").toString() + drawing("EDGE1")}));
         }},
        {"25000 m² and the object id 007, with an empty schema tree",
         {{"10110", "Wohngebiet", 25000, "007"}},
         {},
         {},
         [](const Workbook &book) {
             EXPECT_EQ(sheetNames(book), QStringList({"Flächenbilanz", "Tabelle2", "Tabelle3"}));
             // With a single row the sums start at 7 + 1 + 6 = 14; 25000 m² gives 2.5 ha.
             EXPECT_EQ(book.activeSheet, 0);
             EXPECT_EQ(rowOf(book, 1, 7).first(5),
                       QVariantList({T("10110"), T("Wohngebiet"), N(25000), N(2.5), T("007")}));
             EXPECT_EQ(rowOf(book, 1, 14), QVariantList({T("10110"), T("Wohngebiet"), N(25000), N(2.5)}));
         }},
        {"quantities: TYPUS with its blanks, ANZAHL a number, Anzahl the sum of FLAECHE",
         {},
         {},
         {{"40110", "Baum", 3, "M1", 1, 0, 0, 0, "  Laubbaum", 4.5}, {"40110", "Baum", 2, "M2", 2}},
         [](const Workbook &book) {
             EXPECT_EQ(book.activeSheet, 2);
             // mid(7) keeps the type and units columns; the type keeps its leading blanks and is
             // padded to 30.
             EXPECT_EQ(rowOf(book, 3, 7).mid(7),
                       QVariantList({QStringLiteral("  Laubbaum").leftJustified(30), N(4.5)}));
             EXPECT_EQ(rowOf(book, 3, 15), QVariantList({T("40110"), T("Baum"), N(5)}));
         }},
        {"key numbers: blanks at either end make one run, case makes two",
         {{" 1010 ", "A", 10, "1"}, {"1010", "A", 20, "2"}, {"ab12", "B", 30, "3"}, {"AB12", "B", 40, "4"}},
         {},
         {},
         [](const Workbook &book) {
             // four rows: the cumulative rows start at 17
             QList<QVariantList> runs{rowOf(book, 1, 17), rowOf(book, 1, 18), rowOf(book, 1, 19)};
             // " 1010 " and "1010" form one run: 10 + 20 = 30 m², or 0.003 ha.
             EXPECT_EQ(runs[0], QVariantList({T("1010"), T("A"), N(30), N(0.003)}));
             // The order of the two case-differing runs is not checked, so they are sorted by area
             // before comparing.
             std::sort(runs.begin() + 1, runs.end(),
                       [](const QVariantList &a, const QVariantList &b) { return a[2].toDouble() < b[2].toDouble(); });
             EXPECT_EQ(runs[1], QVariantList({T("ab12"), T("B"), N(30), N(0.003)}));
             EXPECT_EQ(runs[2], QVariantList({T("AB12"), T("B"), N(40), N(0.004)}));
             // Row 20 is empty, so there are exactly three runs.
             EXPECT_TRUE(rowOf(book, 1, 20).isEmpty());
         }},
    };
    int drawingNumber = 0;
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets its own drawing (EDGE1, EDGE2, ...), so tables from earlier cases never
        // join its pages.
        const QString name = QStringLiteral("EDGE%1").arg(++drawingNumber);
        if (!test.areas.isEmpty())
            writeTable(QStringLiteral("FL_") + name, test.areas);
        if (!test.lines.isEmpty())
            writeTable(QStringLiteral("LI_") + name, test.lines);
        if (!test.quantities.isEmpty())
            writeTable(QStringLiteral("ME_") + name, test.quantities);
        WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_") + name), true);
        ASSERT_TRUE(viewer);
        // The shown workbooks accumulate across cases, so each case checks for exactly one new
        // workbook.
        const qsizetype before = spreadsheetProgram->shownWorkbooks().size();
        pressExcel(*viewer);
        ASSERT_EQ(spreadsheetProgram->shownWorkbooks().size(), before + 1);
        test.check(lastWorkbook());
    }
    // No case sends an error to the handler.
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(ExcelTest, TheButtonFollowsTheRegisteredVersionAndAFailedCreationExportsNothing)
{
    struct Case
    {
        QStringList progIds;
        bool shown;
        const char *caption;
    };
    // An empty id list hides the button; otherwise the highest version id decides the caption, and
    // ".9" wins over ".8".
    const QList<Case> cases{
        {{}, false, ""},
        {{"Excel.Application", "Excel.Application.8"}, true, "&Excel97"},
        {{"Excel.Application", "Excel.Application.9", "Excel.Application.8"}, true, "&Excel2000"},
        {{"Excel.Application.9"}, true, "&Excel2000"}, // installed, yet "Excel.Application" cannot be created
    };
    // This one-row table is shared by every case.
    writeTable(QStringLiteral("FL_PLAN"), {{"10110", "Wohngebiet", 25, "1A"}});
    for (const Case &test : cases) {
        SCOPED_TRACE(test.progIds.join(u' ').toStdString());
        // Reinstalling resets the program, so the workbook count starts at zero for each case.
        installSpreadsheet(test.progIds);
        WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
        ASSERT_TRUE(viewer);
        EXPECT_EQ(excelButton(*viewer)->isHidden(), !test.shown);
        if (!test.shown)
            continue;
        EXPECT_EQ(excelButton(*viewer)->text(), test.caption);
        const bool creatable = test.progIds.contains(QStringLiteral("Excel.Application"));
        // Only when the plain id is registered is a workbook created and a file opened, so one
        // answer to open it is queued; otherwise none is.
        pressExcel(*viewer, creatable ? 1 : 0);
        EXPECT_EQ(spreadsheetProgram->shownWorkbooks().size(), creatable ? 1 : 0);
        EXPECT_TRUE(viewer->EXCEL().isNull());
        // A failed creation shows the user no message.
        EXPECT_TRUE(ui.messages().isEmpty());
        // The viewer is closed before the next case opens another viewer on the same table.
        viewer->DESTROY();
    }
}

TEST_F(FourPagesTest, ASecondPressWritesASecondFileInThePrivateFolder)
{
    WDTAFLBIL *viewer = openFourPages();
    ASSERT_TRUE(viewer);
    pressExcel(*viewer);
    pressExcel(*viewer);

    // A second export at the same name gets " (2)" before the extension instead of replacing the
    // first file.
    EXPECT_EQ(ui.openedDocuments(), QStringList({"C:\\Arbeitsmappen\\Bilanz 14.12.2026 09.30.05.xlsx",
                                                 "C:\\Arbeitsmappen\\Bilanz 14.12.2026 09.30.05 (2).xlsx"}));
    ASSERT_EQ(spreadsheetProgram->shownWorkbooks().size(), 2);
    EXPECT_EQ(spreadsheetProgram->shownWorkbooks()[1].workbook.sheets.size(), 4);
    for (const QString &file : ui.openedDocuments())
        EXPECT_TRUE(QFileInfo(prefix.host(file)).isFile()) << qPrintable(file);
    struct stat folder = {};
    ASSERT_EQ(::stat(QFile::encodeName(spreadsheet::workbookFolder()).constData(), &folder), 0);
    // The mask keeps the permission and special bits; 0700 allows access by the owner only.
    EXPECT_EQ(folder.st_mode & 07777, 0700u);
    // Nothing else is left in the folder: the temporary names are gone.
    EXPECT_EQ(QDir(spreadsheet::workbookFolder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(FourPagesTest, AFailingCallEndsThatPagesExportSilentlyAndTheNextPagesExport)
{
    WDTAFLBIL *viewer = openFourPages();
    ASSERT_TRUE(viewer);
    // Call 2 of "Worksheets" fails, which is the call for the line page's sheet.
    spreadsheetProgram->setFailingMember(QStringLiteral("Worksheets"), {2}); // the lines page's sheet

    pressExcel(*viewer);

    EXPECT_TRUE(ui.messages().isEmpty());
    // The failure goes once to the error handler under the automation subsystem, without a user
    // message.
    ASSERT_EQ(handled.size(), 1);
    EXPECT_EQ(handled[0].subSystem(), kv::kAutomationSubSystem);
    const Workbook &book = lastWorkbook();
    // The failed page's sheet keeps its default name and stays empty, while the later pages are
    // still written and the quantity sheet stays active.
    EXPECT_EQ(sheetNames(book), QStringList({"Flächenbilanz", "Tabelle2", "Mengenbilanz", "Flächenbilanzschema"}));
    EXPECT_TRUE(book.sheets[1].isEmpty());
    EXPECT_EQ(book.activeSheet, 2);
    EXPECT_FALSE(book.sheets[2].isEmpty());
}

TEST_F(FourPagesTest, AFileThatCannotBeWrittenOrOpenedIsNamedInAWarning)
{
    WDTAFLBIL *viewer = openFourPages();
    ASSERT_TRUE(viewer);
    const QString expected = QStringLiteral("C:\\Arbeitsmappen\\Bilanz 14.12.2026 09.30.05.xlsx");

    // A plain file where the private folder belongs.
    QFile blocker(spreadsheet::workbookFolder());
    // A plain file with the folder's name keeps the folder from being created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The warning dialog's answer is queued before the click; no answer to open a file is queued,
    // since none should be opened.
    ui.answerMessage(kv::MessageAnswer::Ok);
    pressExcel(*viewer, 0);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].icon, kv::MessageIcon::Warning);
    EXPECT_TRUE(ui.messages()[0].text.contains(expected)) << qPrintable(ui.messages()[0].text);
    EXPECT_TRUE(ui.openedDocuments().isEmpty());

    // Written, but nothing opens it.
    ASSERT_TRUE(QFile::remove(spreadsheet::workbookFolder()));
    // Opening on the desktop now fails even though the file is written.
    ui.answerDesktop(false);
    ui.answerMessage(kv::MessageAnswer::Ok);
    // Clicking directly instead of through pressExcel queues no answer to open the file, leaving
    // only the failing one.
    viewer->findChild<QPushButton *>(QStringLiteral("PBEXCEL"))->click();
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_TRUE(ui.messages()[1].text.contains(expected)) << qPrintable(ui.messages()[1].text);
    EXPECT_TRUE(QFileInfo(prefix.host(expected)).isFile());
    // Neither failure reaches the error handler; both are shown to the user only as warnings.
    EXPECT_TRUE(handled.isEmpty());
}
