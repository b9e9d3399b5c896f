/*
 * Runs the report engine end to end. Definitions and xBase tables are written into a work folder,
 * an RpReport is built from a definition name, and its print or preview is written to PDF files
 * whose text is read back and checked. The fixture fixes the clock, points the engine at the work
 * folder and records the status text. The PDF output reads that status at the moment of each call.
 * The tests cover group sums and totals, paging, refusal of reports that cannot load, and the
 * caller's table list taking the place of the definition's files.
 */
#include "pdfprintoutput.h"
#include "tempprefix.h"

#include "report/reportengine.h"

#include "platform/clock/clock.h"
#include "platform/report/rpreport.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The work folder the engine is given; definitions named without a folder, and the tables they
// name, are written and resolved here.
const QString kWork = QStringLiteral("C:\\ZONARA\\DBK\\");

// The engine as the program sets it, printing into PDF files; the status bar a text.
class ReportEngineTest : public ::testing::Test
{
protected:
    // The engine is built from output and captures this for its status callback. The probe lets
    // each output call record the status text shown at that moment, which is how the test sees the
    // text that was shown only while printing.
    ReportEngineTest()
        : output(pdfFolder.path())
        , engine({&output, [] { return kWork; }, [this](const QString &text) { status = text; }})
    {
        output.statusProbe = [this] { return status; };
    }

    // A table of key numbers and areas (two decimals) in the work folder.
    void writeAreas(const QString &name, const QList<std::pair<QString, double>> &rows) const
    {
        const QString path = kWork + name;
        // A 20-character key and a 12-digit area with 2 decimals; replace is set so a test may
        // write the same table name again.
        xbase::createTable(path, {{QStringLiteral("CODE_NR"), 'C', 20}, {QStringLiteral("FLAECHE"), 'N', 12, 2}},
                           {.replace = true});
        xbase::Table table;
        table.open(path);
        for (const auto &[code, area] : rows) {
            table.append();
            // Fields are set by 1-based position: 1 is CODE_NR, 2 is FLAECHE.
            table.setValue(1, code);
            table.setValue(2, area);
        }
        table.close();
    }

    void writeDefinition(const QString &name, const QByteArray &json) const { prefix.writeFile(kWork + name, json); }

    // Declaration order fixes construction order: the prefix and clock scope come first, then the
    // PDF folder, the output that writes into it, the status text, and last the engine that refers
    // to output and status.
    testsupport::TempPrefix prefix;
    // A fixed time, so the page footer's date is always 09.03.2026.
    kv::FakeClock clock{QDateTime(QDate(2026, 3, 9), QTime(8, 0))};
    kv::ClockScope clockScope{clock};
    QTemporaryDir pdfFolder;
    PdfPrintOutput output;
    QString status;
    report::ReportEngineScope engine;
};

// Two area columns read the same field: one in stored units and one divided by 10000 with 4
// decimals, both summed per key number and in the total. Rows are ordered by UPPER(CODE_NR).
const QByteArray kAreas = R"json({
    "title": "Flächen je Schlüssel",
    "tables": [{"alias": "fl", "file": "AREAS.DBF", "order": "CODE", "key": "UPPER(CODE_NR)"}],
    "columns": [{"field": "CODE_NR", "caption": "Schlüssel", "width": 20},
                {"field": "FLAECHE", "caption": "m²", "align": "right", "sum": true},
                {"field": "FLAECHE", "caption": "ha", "divisor": 10000, "decimals": 4, "align": "right", "sum": true}],
    "group": {"field": "CODE_NR", "sum": "Summe {value}"},
    "total": "Gesamt"})json";

} // namespace

// A definition named without a folder is found in the work folder in any
// case; its rows come in its order, with a sum per key number and a total,
// on a page with its title, the table's name, the date and the page count.
TEST_F(ReportEngineTest, PrintsTheRowsInTheirOrderWithGroupSumsAndTotal)
{
    writeDefinition(QStringLiteral("areas.rpt"), kAreas);
    // Rows are written out of key order. The expected text lists 1010 before 2000, and the 500 and
    // 1500 rows sum to 2000.00, which is 0.2000 after division by 10000.
    writeAreas(QStringLiteral("AREAS.DBF"), {{"2000", 20000}, {"1010", 500}, {"1010", 1500}});

    // The name is given in upper case although the file was written in lower case. With an empty
    // table list, the definition's own file is read.
    RpReport report(nullptr, QStringLiteral("AREAS.RPT"), kWork, {});
    ASSERT_TRUE(report.ISVALID());
    report.PRINTPREVIEW(QStringLiteral("Flächen"), QStringLiteral("Flächen.prn"), QStringLiteral("Drucken"),
                        QStringLiteral("Drucke Flächen..."));

    ASSERT_EQ(output.calls().size(), 1);
    const PdfPrintOutput::Call &call = output.calls().first();
    EXPECT_EQ(call.kind, QStringLiteral("preview"));
    EXPECT_EQ(call.title, QStringLiteral("Flächen"));
    EXPECT_EQ(call.buttonText, QStringLiteral("Drucken"));
    EXPECT_EQ(call.statusShown, QStringLiteral("Drucke Flächen...")) << "while the report is out";
    EXPECT_TRUE(status.isEmpty()) << "and cleared afterwards";
    EXPECT_TRUE(call.pdf.endsWith(QStringLiteral("Flächen.pdf")));
    // Each line's runs of spaces collapse to one, so column gaps do not affect the comparison.
    const QStringList lines = pdfText(call.pdf).split(u'\n', Qt::SkipEmptyParts);
    QStringList words;
    for (const QString &line : lines)
        words.append(line.simplified());
    EXPECT_EQ(words.mid(0, 10),
              (QStringList{"Flächen je Schlüssel", "AREAS.DBF", "Schlüssel m² ha", "1010 500.00 0.0500",
                           "1010 1500.00 0.1500", "Summe 1010 2000.00 0.2000", "2000 20000.00 2.0000",
                           "Summe 2000 20000.00 2.0000", "Gesamt 22000.00 2.2000", "09.03.2026 Seite 1 von 1"}));
}

// Many rows run over several pages; the caption row stands on each.
TEST_F(ReportEngineTest, ManyRowsMakeSeveralPagesEachWithCaptionsAndPageCount)
{
    writeDefinition(QStringLiteral("areas.rpt"), kAreas);
    QList<std::pair<QString, double>> rows;
    // i/10 gives 300 key numbers, K0000 to K0299, with ten rows of 1.25 each. Each group sums to
    // 12.50, which is 0.00125 ha and shows as 0.0013. The total is 3750.00, or 0.3750 ha.
    for (int i = 0; i < 3000; ++i)
        rows.append({QStringLiteral("K%1").arg(i / 10, 4, 10, QLatin1Char('0')), 1.25});
    writeAreas(QStringLiteral("AREAS.DBF"), rows);

    RpReport report(nullptr, QStringLiteral("areas.rpt"), kWork, {});
    ASSERT_TRUE(report.ISVALID());
    // Printed rather than previewed, with an empty status text.
    report.PRINT(QStringLiteral("Flächen"), QStringLiteral("Flächen.prn"), QStringLiteral("Drucken"), QString());

    ASSERT_EQ(output.calls().size(), 1);
    const int pages = output.calls().first().pages;
    EXPECT_GT(pages, 20);
    // The extracted text separates pages with form feeds; their number must equal the page count
    // the output recorded.
    const QStringList pageTexts = pdfText(output.calls().first().pdf).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pageTexts.size(), pages);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_TRUE(pageTexts[page].contains(QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages)));
        EXPECT_TRUE(pageTexts[page].contains(QStringLiteral("Schlüssel")));
        EXPECT_TRUE(pageTexts[page].contains(QStringLiteral("Flächen je Schlüssel")));
    }
    EXPECT_TRUE(pageTexts.last().simplified().contains(QStringLiteral("Gesamt 3750.00 0.3750")));
    EXPECT_TRUE(pageTexts.join(QString()).simplified().contains(QStringLiteral("Summe K0299 12.50 0.0013")));
}

// A report that cannot be made is not valid: nothing prints and nothing is shown.
TEST_F(ReportEngineTest, AReportThatCannotLoadIsNotValid)
{
    writeAreas(QStringLiteral("AREAS.DBF"), {{"1", 1}});
    writeDefinition(QStringLiteral("kaputt.rpt"), "{\"title\": ");
    // Each definition fails in one way: fehlt.rpt is never written, kaputt.rpt is truncated JSON,
    // feld.rpt names a field the table lacks, tabelle.rpt names a table file that does not exist,
    // and ordner.rpt is a folder.
    writeDefinition(QStringLiteral("feld.rpt"), QByteArray(kAreas).replace("\"FLAECHE\"", "\"GROESSE\""));
    writeDefinition(QStringLiteral("tabelle.rpt"), QByteArray(kAreas).replace("AREAS.DBF", "FEHLT.DBF"));
    // Writing a file inside ORDNER.RPT makes that name a folder rather than a definition file.
    prefix.writeFile(kWork + QStringLiteral("ORDNER.RPT\\x"), "");
    const char *files[] = {"fehlt.rpt", "kaputt.rpt", "feld.rpt", "tabelle.rpt", "ordner.rpt"};
    for (const char *file : files) {
        SCOPED_TRACE(file);
        RpReport report(nullptr, QString::fromLatin1(file), kWork, {});
        EXPECT_FALSE(report.ISVALID());
        // Preview is still called on each invalid report; the checks after the loop show that it
        // prints nothing and sets no status.
        report.PRINTPREVIEW(QStringLiteral("T"), QStringLiteral("T.prn"), QStringLiteral("Drucken"), QStringLiteral("S"));
    }
    EXPECT_TRUE(output.calls().isEmpty());
    EXPECT_TRUE(status.isEmpty());
}

// The caller's table list wins over the definition's file: by alias, a
// table file and an index file of the data folder, or a table file as the
// data location.
TEST_F(ReportEngineTest, TheCallersTablesStandInForTheDefinitionsByAlias)
{
    writeDefinition(QStringLiteral("areas.rpt"), kAreas);
    writeAreas(QStringLiteral("AREAS.DBF"), {{"1", 1}});
    // The placeholder file creates the C:\PROJEKT folder; the table is then written there by a
    // path relative to the work folder.
    prefix.writeFile(QStringLiteral("C:\\PROJEKT\\x"), "");
    writeAreas(QStringLiteral("..\\..\\PROJEKT\\FL_PLAN.DBF"), {{"7", 7}});

    // The alias is given as FL, while the definition says fl. A bare file name is found in the
    // data folder given as the third argument.
    RpReport byFolder(nullptr, QStringLiteral("areas.rpt"), QStringLiteral("C:\\PROJEKT\\"),
                      {{QStringLiteral("FL"), QStringLiteral("fl_plan.dbf"), QString()}});
    ASSERT_TRUE(byFolder.ISVALID());
    byFolder.PRINT(QStringLiteral("A"), QStringLiteral("A.prn"), QStringLiteral("Drucken"), QString());
    // Here the data location is the table file itself, and the list names it by full path.
    RpReport byFile(nullptr, QStringLiteral("areas.rpt"), QStringLiteral("C:\\PROJEKT\\FL_PLAN.DBF"),
                    {{QStringLiteral("fl"), QStringLiteral("C:\\PROJEKT\\FL_PLAN.DBF"), QString()}});
    ASSERT_TRUE(byFile.ISVALID());
    byFile.PRINT(QStringLiteral("B"), QStringLiteral("B.prn"), QStringLiteral("Drucken"), QString());

    ASSERT_EQ(output.calls().size(), 2);
    for (const PdfPrintOutput::Call &call : output.calls()) {
        const QString text = pdfText(call.pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("FL_PLAN.DBF")));
        EXPECT_TRUE(text.contains(QStringLiteral("7.00")));
        // The definition's own AREAS.DBF must appear in neither report.
        EXPECT_FALSE(text.contains(QStringLiteral("AREAS.DBF")));
    }
}
