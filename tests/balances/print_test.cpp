/*
 * Covers the balance viewer's print and copy buttons with the report engine's output replaced by
 * PDF files. WatchingOutput records, before each preview, the FLPR.DBF print tables found in
 * folders of the user's temporary folder, since the report reads its table while the preview is
 * open. PrintTest points the report folder at kWork for the life of each test and clears it
 * afterwards. Most tests check the recorded call, the PDF's text and the print table's lines.
 * Others cover failures: a missing report file, a shared table name that is held open or taken by
 * a folder, writes that fail, and an index that fails while a copy is built.
 */
#include "viewerfixture.h"

#include "pdfprintoutput.h"

#include "../xbase/handles.h"
#include "../xbase/writefaults.h"

#include "balances/viewer/wdtaflbil.h"
#include "balances/viewer/wdtaflbilschema.h"
#include "balances/viewer/wdtaflbiltable.h"

#include "gui/mytabcontrol.h"
#include "settings/globals.h"
#include "platform/error/error.h"
#include "platform/winpath/usertempfolder.h"
#include "platform/winpath/winpath.h"
#include "report/reportengine.h"
#include "xbase/createtable.h"
#include "tables/chkprojektdb.h"
#include "tables/pm_db.h"
#include "xbase/navigator.h"
#include "xbase/table.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "qtprinters.h"

namespace {

// The report folder, which also holds the project register and the report files such as
// Linbil.rpt.
const QString kWork = QStringLiteral("C:\\ZONARA\\DBK\\");

// Finds the tab by its symbolic name in ANAMESYM and takes the page at the same index in ATABS.
// Callers assert that the page they get is not null.
WDTAFLBILTABLE *listPage(const WDTAFLBIL &viewer, const QString &tab)
{
    const auto *tabs = viewer.findChild<MYTABCONTROL *>(QStringLiteral("TABFLBIL"));
    return qobject_cast<WDTAFLBILTABLE *>(tabs->ATABS().value(tabs->ANAMESYM().indexOf(tab)));
}

// Expects the page to have a child button named PBDRUCKEN.
void clickPrint(QWidget *page)
{
    page->findChild<QPushButton *>(QStringLiteral("PBDRUCKEN"))->click();
}

// The PDF's text with each run of blanks made one.
QString words(const QString &pdf)
{
    // Collapsing every run of whitespace, line breaks included, lets expected report lines be
    // written with single blanks. The indentation checks use the raw pdfText instead.
    return pdfText(pdf).simplified();
}

// The records of a print table, field F without trailing blanks.
QStringList printTableLines(const QString &path)
{
    xbase::Table table;
    // Opened shared and read-only so a table the report still holds open can be read while the
    // preview is out.
    table.open(path, xbase::OpenOptions().setShared(true).setReadOnly());
    QStringList lines;
    // Reads from the first record to end of file, one line per record.
    for (table.goTop(); !table.isEof(); table.skip())
        lines.append(table.textAt(1));
    return lines;
}

// The print tables in folders of the user's own temporary folder (prints'
// own), each by its folder's name with its lines.
QMap<QString, QStringList> printTablesNow()
{
    QMap<QString, QStringList> tables;
    // The folder is joined with a backslash-separated name, so it is kept in its Windows form. It
    // is mapped to a host path only for listing the folders, and the file check goes through the
    // Windows path environment.
    const QString temp = winpath::userTempFolder();
    const QDir folders(winpath::resolve(temp));
    // Hidden folders are included, so a print folder still counts if it is hidden.
    for (const QString &folder : folders.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString table = temp + folder + QStringLiteral("\\FLPR.DBF");
        if (winpath::Environment::instance().isFile(table))
            tables.insert(folder, printTableLines(table));
    }
    return tables;
}

// The PDF output, which also notes the print tables there are while a
// preview is out: the report reads its table then.
class WatchingOutput : public PdfPrintOutput
{
public:
    using PdfPrintOutput::PdfPrintOutput;

    void preview(const report::PrintJob &job) override
    {
        // Taken before the base class writes the PDF, while the report still has its table in
        // place.
        tablesSeen.append(printTablesNow());
        PdfPrintOutput::preview(job);
    }

    QList<QMap<QString, QStringList>> tablesSeen;
};

// Registers a project whose attribute-data folder holds the balance tables.
void registerProject(const QString &name)
{
    // ASSERT_TRUE in a void helper only leaves this function on failure, so the calling test
    // carries on. Storing the balance folder as the project's path makes the list reports name
    // "Projekt Hafen Nord" in their heading.
    ASSERT_TRUE(CHKPROJEKTDB());
    PM_DB table(kWork + QStringLiteral("PROJEKTE.DBF"));
    table.Append();
    table.FieldPut(u"P_NR", 1000);
    table.FieldPut(u"P_NAME", name);
    table.FieldPut(u"S_PFAD", balancestest::kFolder);
    table.Commit();
    table.Close();
}

// The balance viewer with the program's report engine, which prints into PDF
// files instead of opening its preview.
class PrintTest : public ViewerTest
{
protected:
    // Members are built in declaration order: pdfs first, so output gets an existing path, then
    // engine, which takes output's address. They are destroyed in reverse, so the engine scope
    // ends before output goes away.
    PrintTest()
        : output(pdfs.path())
        , engine({&output, [] { return globals().gcDBKPath; }, {}})
    {
        // Setting the folder after the engine is built is enough, because the engine's lambda
        // reads it only when a report runs.
        globals().gcDBKPath = kWork;
    }

    // Cleared so a later test doesn't inherit the report folder.
    ~PrintTest() override { globals().gcDBKPath.clear(); }

    // The lines of the one print table there was while the last preview was out.
    QStringList printedLines() const
    {
        // Both no print table and several print tables fail the test, and the caller then gets an
        // empty list.
        if (output.tablesSeen.isEmpty() || output.tablesSeen.last().size() != 1) {
            ADD_FAILURE() << "not one print table during the preview";
            return {};
        }
        return output.tablesSeen.last().first();
    }

    QTemporaryDir pdfs;
    WatchingOutput output;
    report::ReportEngineScope engine;
};

// Walks the first record and then fails as a damaged index does.
class FailingOrder : public xbase::Navigator
{
public:
    // First and last record are both 1, so the walk starts normally. The first step past record 1
    // raises a BASE error with the damaged-index text, and stepping backwards returns 0.
    qint64 firstRecord() override { return 1; }
    qint64 lastRecord() override { return 1; }
    qint64 nextRecord(qint64) override
    {
        kv::raise({QStringLiteral("BASE"), 0, QStringLiteral("Die Indexdatei ist beschädigt."), QString()});
    }
    qint64 previousRecord(qint64) override { return 0; }
};

} // namespace

// Each list page previews its table through its report file, the rows in
// key-number order with a sum per key number and a total.
TEST_F(PrintTest, EachListPagePrintsItsRowsWithTheSumsPerKeyNumber)
{
    // Key 2000 is written first, but the expected lines list 1010 first, so the report orders by
    // key number.
    writeTable(QStringLiteral("FL_PLAN"), {{"2000", "Grünfläche", 20000, "2A", 3},
                                           {"1010", "Wohngebiet", 500, "1A", 1, 2, 3, 4},
                                           {"1010", "Wohngebiet alt", 1500, "1B", 2}});
    writeTable(QStringLiteral("LI_PLAN"), {{"7010", "Baugrenze", 2000, "9Z"}, {"7010", "Baugrenze", 500, "9Y"}});
    // The trailing 0 is passed only for the quantities table, and its expected lines print no
    // second value column.
    writeTable(QStringLiteral("ME_PLAN"), {{"8010", "Baum", 3, "5C", 1, 0, 0, 0, "Laubbaum", 12.5},
                                           {"8010", "Baum", 4, "5D"}},
               0);
    registerProject(QStringLiteral("Hafen Nord"));
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);

    struct Case
    {
        const char *tab;
        const char *title;
        const char *table;
        QStringList lines;
    };
    // Areas show a second column of value/10000 with four decimals: 500 gives 0.0500, and 1010's
    // sum 500 + 1500 = 2000 gives 0.2000. The total 22000 gives 2.2000. Lengths show value/1000
    // with three decimals: 2000 + 500 = 2500 gives 2.500. Quantities show counts only: 3 + 4 = 7.
    const Case cases[] = {
        {"FORM", "Flächenbilanz", "FL_PLAN.DBF",
         {"1010 Wohngebiet 500.00 0.0500 1A 1 2 3 4 0.00", "1010 Wohngebiet alt 1500.00 0.1500 1B 2 0 0 0 0.00",
          "Summe 1010 2000.00 0.2000", "2000 Grünfläche 20000.00 2.0000 2A 3 0 0 0 0.00", "Summe 2000 20000.00 2.0000",
          "Gesamtsumme 22000.00 2.2000"}},
        {"LINIE", "Längenbilanz", "LI_PLAN.DBF",
         {"7010 Baugrenze 2000.00 2.000 9Z", "7010 Baugrenze 500.00 0.500 9Y", "Summe 7010 2500.00 2.500",
          "Gesamtsumme 2500.00 2.500"}},
        {"MENGE", "Mengenbilanz", "ME_PLAN.DBF",
         {"8010 Baum 3 5C 1 0 0 0 Laubbaum 12.50", "8010 Baum 4 5D 0 0 0 0 0.00", "Summe 8010 7", "Gesamtsumme 7"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tab);
        WDTAFLBILTABLE *page = listPage(*viewer, QString::fromLatin1(c.tab));
        ASSERT_TRUE(page);
        // Counting the calls before the click proves that this click alone added exactly one job.
        const qsizetype before = output.calls().size();
        clickPrint(page);
        ASSERT_EQ(output.calls().size(), before + 1);
        const PdfPrintOutput::Call &call = output.calls().last();
        const QString title = QString::fromUtf8(c.title);
        EXPECT_EQ(call.kind, QStringLiteral("preview"));
        EXPECT_EQ(call.owner, QString::fromLatin1(page->metaObject()->className()));
        EXPECT_EQ(call.title, title);
        EXPECT_EQ(call.printFile, title + QStringLiteral(".prn"));
        EXPECT_EQ(call.buttonText, QStringLiteral("Drucken"));
        const QString text = words(call.pdf);
        // The heading names the drawing and its project, not the table file.
        EXPECT_TRUE(text.startsWith(title + QStringLiteral(" – Einzelnachweis nach Schlüsselnummer ")
                                    + QStringLiteral("Zeichnung PLAN – Projekt Hafen Nord ")))
            << text.left(200).toStdString();
        EXPECT_FALSE(text.contains(QString::fromLatin1(c.table))) << c.table;
        // Each line is searched from the end of the previous match, so the lines must appear in
        // this order. After a miss the position stays put, so the remaining lines are still
        // checked.
        qsizetype at = 0;
        for (const QString &line : c.lines) {
            const qsizetype found = text.indexOf(line, at);
            EXPECT_GE(found, 0) << line.toStdString() << " after " << at << " in " << text.toStdString();
            at = found < 0 ? at : found + line.size();
        }
        // The footer with the date and page count ends the text, so nothing is printed after it.
        EXPECT_TRUE(text.endsWith(QStringLiteral("14.12.2026 Seite 1 von 1")));
    }
    EXPECT_TRUE(ui.messages().isEmpty());
}

// The schema page prints its tree from a print table made anew for each
// print: indented by level, the sum node bold; a second print holds nothing
// of the first.
TEST_F(PrintTest, TheSchemaPagePrintsItsTreeIndentedFromAPrintTableMadeAnew)
{
    addExampleSchema();
    balancestest::writeSchema(70, QStringLiteral("Alles andere"),
                              {{"Sonstiges", 0, {}, "ROOT"}, {"Sondergebiet", 1, "90110", "SONSTIGES"}});
    writeTable(QStringLiteral("FL_PLAN"), exampleRows());
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);
    auto *page = viewer->findChild<WDTAFLBILSCHEMA *>();
    auto *combo = page->findChild<QComboBox *>(QStringLiteral("CMBSCHEMA"));
    // Schemas are listed by name, so "Alles andere" (70) is current at first, and one step down
    // reaches schema 7.
    QTest::keyClick(combo, Qt::Key_Down); // from "Alles andere", the first by name
    ASSERT_EQ(combo->currentText(), QStringLiteral("Flächennutzung"));

    clickPrint(page);

    // One tab per level below the top, and every node carries the sum of its children: WOHNBAU 800
    // + 1200 = 2000, BAUFLÄCHEN 2000 + 500 = 2500, GESAMTFLÄCHE 2500 + 300 = 2800.
    EXPECT_EQ(printedLines(), (QStringList{"GESAMTFLÄCHE    (2800.00 m²)", "\tVERKEHR    (300.00 m²)",
                                              "\t\tStraße    (300.00 m²)", "\tBAUFLÄCHEN    (2500.00 m²)",
                                              "\t\tWOHNBAU    (2000.00 m²)", "\t\t\tWohngebiet    (800.00 m²)",
                                              "\t\t\tWohngebiet    (1200.00 m²)", "\t\tMischgebiet    (500.00 m²)"}));
    ASSERT_EQ(output.calls().size(), 1);
    const PdfPrintOutput::Call &first = output.calls().first();
    EXPECT_EQ(first.kind, QStringLiteral("preview"));
    EXPECT_EQ(first.owner, QStringLiteral("WDTAFLBILSCHEMA"));
    EXPECT_EQ(first.title, QStringLiteral("Flächenbilanz"));
    EXPECT_EQ(first.printFile, QStringLiteral("Flächenbilanz.prn"));
    EXPECT_EQ(first.buttonText, QStringLiteral("Drucken"));
    // The layout keeps the indentation: each level stands further right.
    const QStringList lines = pdfText(first.pdf).split(u'\n');
    // Returns the character position of text in the first line that holds it, or -1 when no line
    // does. Nodes on one level must share a position, and a deeper node must stand further right.
    const auto column = [&lines](const QString &text) {
        for (const QString &line : lines)
            if (line.contains(text))
                return line.indexOf(text);
        return qsizetype(-1);
    };
    const qsizetype top = column(QStringLiteral("GESAMTFLÄCHE"));
    EXPECT_GE(top, 0);
    EXPECT_GT(column(QStringLiteral("VERKEHR")), top);
    EXPECT_EQ(column(QStringLiteral("BAUFLÄCHEN")), column(QStringLiteral("VERKEHR")));
    EXPECT_GT(column(QStringLiteral("WOHNBAU")), column(QStringLiteral("BAUFLÄCHEN")));
    EXPECT_GT(column(QStringLiteral("Wohngebiet")), column(QStringLiteral("WOHNBAU")));
    EXPECT_EQ(column(QStringLiteral("Mischgebiet")), column(QStringLiteral("WOHNBAU")));
    // No project of the register keeps the folder: the drawing alone, never the print table.
    EXPECT_TRUE(words(first.pdf).startsWith(QStringLiteral("Flächenbilanz nach Schema Zeichnung PLAN Flächenbilanzschema")))
        << words(first.pdf).left(200).toStdString();
    EXPECT_FALSE(words(first.pdf).contains(QStringLiteral("FLPR")));

    // Back to "Alles andere". The second print must build its table afresh, so none of the first
    // tree's lines remain.
    QTest::keyClick(combo, Qt::Key_Up);
    clickPrint(page);

    EXPECT_EQ(printedLines(), (QStringList{"SONSTIGES    (50.00 m²)", "\tSondergebiet    (50.00 m²)"}));
    ASSERT_EQ(output.calls().size(), 2);
    const QString second = words(output.calls().last().pdf);
    EXPECT_TRUE(second.contains(QStringLiteral("SONSTIGES (50.00 m²) Sondergebiet (50.00 m²)")));
    for (const char *gone : {"GESAMTFLÄCHE", "VERKEHR", "Straße", "Wohngebiet", "Mischgebiet"})
        EXPECT_FALSE(second.contains(QString::fromUtf8(gone))) << gone;
    EXPECT_TRUE(ui.beeps().isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Without its report file a page prints nothing and says nothing.
TEST_F(PrintTest, AMissingReportFilePrintsNothingAndSaysNothing)
{
    writeTable(QStringLiteral("FL_PLAN"), {{"1010", "Wohngebiet", 500, "1A"}});
    writeTable(QStringLiteral("LI_PLAN"), {{"7010", "Baugrenze", 2000, "9Z"}});
    ASSERT_TRUE(QFile::remove(prefix.host(kWork + QStringLiteral("Linbil.rpt"))));
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);

    clickPrint(listPage(*viewer, QStringLiteral("LINIE")));

    EXPECT_TRUE(output.calls().isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(ui.beeps().isEmpty());
    EXPECT_TRUE(handled.isEmpty());
}

// Each print writes a table of its own and takes it away afterwards: what
// another workstation holds open, or what stands under the old shared name
// in the work folder, keeps nothing from printing.
TEST_F(PrintTest, EachPrintHasItsOwnTableAndNothingOfAnotherWorkstationStandsInItsWay)
{
    struct Case
    {
        const char *what;
        std::function<void()> meanwhile;
    };
    // A second process that can hold the table open as another workstation would. The test stops
    // if it didn't start.
    xbasetest::HandleInProbe other;
    ASSERT_TRUE(other.started) << XBASE_LOCKPROBE;
    // The shared print table name in the work folder, which each print must leave alone.
    const QString shared = kWork + QStringLiteral("FLPR.DBF");
    // The cases run in order and the second builds on the first: it closes the handle the first
    // opened before it replaces the file with a folder.
    const Case cases[] = {
        {"another workstation's preview holds the shared table open",
         [&] {
             // A table with a single character field F of 250, held open in shared mode by the
             // other process during the print.
             xbase::createTable(shared, {{QStringLiteral("F"), 'C', 250}});
             ASSERT_EQ(other.run(QStringLiteral("open ") + shared + QStringLiteral(" shared")), QStringLiteral("ok"));
         }},
        {"a folder stands under the shared name",
         [&] {
             ASSERT_EQ(other.run(QStringLiteral("close")), QStringLiteral("ok"));
             ASSERT_TRUE(QFile::remove(prefix.host(shared)));
             ASSERT_TRUE(QDir().mkpath(prefix.host(shared)));
         }},
    };
    addExampleSchema();
    writeTable(QStringLiteral("FL_PLAN"), exampleRows());
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);
    auto *page = viewer->findChild<WDTAFLBILSCHEMA *>();
    const QStringList entries = QStringList{"GESAMTFLÄCHE    (2800.00 m²)", "\tVERKEHR    (300.00 m²)"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.meanwhile();
        const qsizetype before = output.calls().size();
        clickPrint(page);
        ASSERT_EQ(output.calls().size(), before + 1);
        // Only the first two lines are compared; they show that the schema's tree was printed in
        // spite of the obstacle.
        EXPECT_EQ(printedLines().mid(0, 2), entries);
        // The one table seen during the preview sits in a folder whose name begins with "~Druck-".
        const QString table = output.tablesSeen.last().firstKey();
        EXPECT_TRUE(table.startsWith(QStringLiteral("~Druck-"))) << qPrintable(table);
        EXPECT_TRUE(printTablesNow().isEmpty()) << "the print's own table is gone afterwards";
        EXPECT_TRUE(words(output.calls().last().pdf).contains(QStringLiteral("GESAMTFLÄCHE (2800.00 m²)")));
    }
    // The two prints' folders differ, so each print made a folder of its own.
    EXPECT_NE(output.tablesSeen.first().firstKey(), output.tablesSeen.last().firstKey()) << "a folder for each print";
    EXPECT_TRUE(ui.beeps().isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(handled.isEmpty());
}

// A print table that cannot be written (the disk is full) prints nothing,
// beeps and says why.
TEST_F(PrintTest, APrintTableThatCannotBeWrittenPrintsNothingAndSaysWhy)
{
    addExampleSchema();
    writeTable(QStringLiteral("FL_PLAN"), exampleRows());
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);
    auto *page = viewer->findChild<WDTAFLBILSCHEMA *>();
    // Queues an Ok answer for the warning box the failed print raises.
    ui.answerMessage(kv::MessageAnswer::Ok);
    {
        // Every write from the first one on fails, up to 1000 of them. The braces end the fault
        // scope before the checks, so the checks themselves can read files normally.
        writefaults::Plan plan;
        plan.failFrom = 1;
        plan.failCount = 1000;
        const writefaults::Scope full(plan);
        clickPrint(page);
    }

    EXPECT_EQ(ui.beeps(), (QList<kv::BeepKind>{kv::BeepKind::Simple}));
    EXPECT_TRUE(output.calls().isEmpty());
    ASSERT_EQ(ui.messages().size(), 1);
    const kv::MessageRequest &box = ui.messages().first();
    EXPECT_EQ(box.owner, page);
    EXPECT_EQ(box.caption, QStringLiteral("Flächenbilanz"));
    EXPECT_EQ(box.icon, kv::MessageIcon::Warning);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Die Flächenbilanz wurde nicht gedruckt, weil sich ihre "
                                                   "Drucktabelle nicht schreiben ließ:\r\n")))
        << qPrintable(box.text);
    // The box passes on the table layer's reason, which names the path ending in \FLPR.DBF.
    EXPECT_TRUE(box.text.contains(QStringLiteral("\\FLPR.DBF "))) << "the table layer's reason: " << qPrintable(box.text);
    EXPECT_TRUE(printTablesNow().isEmpty());
    // Nothing is left behind, whether in the temporary folder or as a "~Druck-" folder in the work
    // folder.
    EXPECT_TRUE(QDir(prefix.host(kWork)).entryList({QStringLiteral("~Druck-*")}, QDir::Dirs).isEmpty());
    EXPECT_TRUE(handled.isEmpty());
}

// A table that fails while its text is built leaves the clipboard as it was,
// and no box tells of a copy.
TEST_F(PrintTest, ACopyThatFailsLeavesTheClipboardAsItWas)
{
    writeTable(QStringLiteral("FL_PLAN"), {{"1010", "Wohngebiet", 500, "1A"}, {"2000", "Grünfläche", 20000, "2A"}});
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);
    WDTAFLBILTABLE *areas = listPage(*viewer, QStringLiteral("FORM"));
    // The page's server is the area table itself, so its navigator can be swapped.
    auto *table = qobject_cast<xbase::Table *>(areas->SERVER());
    ASSERT_TRUE(table);
    // A known text, so the check below can show that the failed copy left the clipboard unchanged.
    QGuiApplication::clipboard()->setText(QStringLiteral("Vorher in der Zwischenablage"));
    FailingOrder failing;
    xbase::Navigator *order = table->navigator();
    // The copy walks the table through this navigator and fails on its second record. The old
    // navigator is restored right after the click so the table walks normally again for the rest
    // of the test.
    table->setNavigator(&failing);

    areas->findChild<QPushButton *>(QStringLiteral("PBKOPIEREN"))->click();
    table->setNavigator(order);

    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Vorher in der Zwischenablage"));
    EXPECT_TRUE(ui.messages().isEmpty());
    // The raised error reaches the error handler exactly once and carries its own description, and
    // no box tells of a copy.
    ASSERT_EQ(handled.size(), 1) << "the error handler was told";
    EXPECT_EQ(handled.first().description(), QStringLiteral("Die Indexdatei ist beschädigt."));
}
