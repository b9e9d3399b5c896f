// The spreadsheet stand-in as an automation client drives it: the workbook a
// new application gets, what a cell keeps, the errors the spreadsheet raises,
// and what becomes of an application when its last reference goes.

#include "../automation/faultof.h"
#include "tempprefix.h"

#include "platform/automation/activation.h"
#include "platform/automation/automationref.h"
#include "platform/clock/clock.h"
#include "platform/error/errorhandler.h"
#include "platform/spreadsheet/spreadsheetprogram.h"
#include "platform/spreadsheet/xlsxfile.h"
#include "platform/ui/scriptedui.h"

#include "runprogram.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include "qtprinters.h"

using kv::AutomationFault;
using kv::AutomationRef;

namespace {

// Each test gets its own fixed clock, scripted UI, an error handler that drops every error, and a
// SpreadsheetProgram named Bilanz. Members are built in declaration order and destroyed in
// reverse, so each scope is created after the object it installs and removed before that object
// goes.
class SpreadsheetTest : public ::testing::Test
{
protected:
    SpreadsheetTest()
    {
        // Any UI call a test has not scripted in advance fails the test with the call's text. This
        // is why each test answers the desktop question before it releases a visible application.
        ui.setUnscriptedHandler([](const QString &call) { ADD_FAILURE() << "unexpected: " << qPrintable(call); });
    }

    // A new application with one workbook; a visible one leaves a file when released.
    AutomationRef startWithWorkbook(bool visible = false) const
    {
        AutomationRef excel = kv::createObject(QStringLiteral("Excel.Application"));
        excel.put(QStringLiteral("Visible"), visible);
        // Workbooks.Add gives the application its first workbook. A bare application has none, and
        // Worksheets and Columns raise on it, as CallsOutsideTheWorkbookRaiseAsTheSpreadsheetDoes
        // shows.
        excel.getObject(QStringLiteral("Workbooks")).call(QStringLiteral("Add"));
        return excel;
    }

    static AutomationRef sheet(const AutomationRef &excel, int index)
    {
        // Worksheets(index) counts from 1. In a new workbook, index 0 and index 4 both raise.
        return excel.getObject(QStringLiteral("Worksheets"), {index});
    }

    static AutomationRef cell(const AutomationRef &excel, int row, int column)
    {
        // Every cell this helper reaches lies on sheet 1. Row and column count from 1 and may go
        // up to kMaxRows and kMaxColumns.
        return sheet(excel, 1).getObject(QStringLiteral("Cells"), {row, column});
    }

    testsupport::TempPrefix prefix;
    // The clock is fixed at 14.12.2026 09:30:05, and that time stamp appears in the names of the
    // files a visible application leaves.
    kv::FakeClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5))};
    kv::ClockScope clockScope{clock};
    kv::ScriptedUi ui;
    kv::UiScope uiScope{ui.services()};
    // Errors reported during a test go to this handler and are dropped.
    kv::ErrorHandlerScope handler{[](const kv::Error &) {}};
    // Bilanz is the start of every file name checked in
    // OnlyAVisibleApplicationWithWorkbooksLeavesAFileWhenReleased.
    spreadsheet::SpreadsheetProgram program{QStringLiteral("Bilanz")};
};

TEST_F(SpreadsheetTest, ANewWorkbookHasThreeGermanSheetsAndAddedOnesGoBehindLeavingTheActiveOne)
{
    AutomationRef excel = startWithWorkbook(true);
    EXPECT_EQ(excel.getObject(QStringLiteral("Workbooks")).get(QStringLiteral("Count")), 1);
    const AutomationRef sheets = excel.getObject(QStringLiteral("Worksheets"));
    EXPECT_EQ(sheets.get(QStringLiteral("Count")), 3);
    for (int index = 1; index <= 3; ++index)
        EXPECT_EQ(sheets.getObject(QStringLiteral("Item"), {index}).get(QStringLiteral("Name")),
                  QStringLiteral("Tabelle%1").arg(index));
    // Sheet 2 becomes the active sheet. Adding sheets later must not change that, so activeSheet
    // reads 1, a zero-based index, at the end.
    sheet(excel, 2).call(QStringLiteral("Activate"));
    // With three sheets, the added one is named Tabelle4.
    EXPECT_EQ(sheets.getObject(QStringLiteral("Add")).get(QStringLiteral("Name")), "Tabelle4");
    // After sheet 1 is renamed Tabelle9, the next added sheet is Tabelle10 although the workbook
    // then holds only five sheets. The number follows the highest one in use, not the count.
    sheet(excel, 1).put(QStringLiteral("Name"), QStringLiteral("Tabelle9"));
    EXPECT_EQ(sheets.getObject(QStringLiteral("Add")).get(QStringLiteral("Name")), "Tabelle10");

    // Releasing the last reference to a visible application asks a desktop question, which is
    // answered yes here before the release.
    ui.answerDesktop(true);
    excel = {};
    ASSERT_EQ(program.shownWorkbooks().size(), 1);
    const spreadsheet::Workbook &book = program.shownWorkbooks()[0].workbook;
    // Tabelle10 sits at index 4, the end, so added sheets go behind the existing ones.
    ASSERT_EQ(book.sheets.size(), 5);
    EXPECT_EQ(book.sheets[4].name, "Tabelle10");
    EXPECT_EQ(book.activeSheet, 1);
}

TEST_F(SpreadsheetTest, ACellKeepsNumbersAsNumbersAndTextAsTextWithoutItsLeadingApostrophe)
{
    const AutomationRef excel = startWithWorkbook();
    // Each pair is the value written and the value read back, type included. Text stays text even
    // when it looks like a number or a formula. One leading apostrophe is dropped, so '007 reads
    // 007 and ''x reads 'x. Integers, even 2^40, come back as double.
    const QList<std::pair<QVariant, QVariant>> cases{
        {QStringLiteral("'007"), QStringLiteral("007")},
        {QStringLiteral("007"), QStringLiteral("007")},
        {QStringLiteral("12.5"), QStringLiteral("12.5")},
        {QStringLiteral("=SUMME(A1:A2)"), QStringLiteral("=SUMME(A1:A2)")},
        {QStringLiteral("''x"), QStringLiteral("'x")},
        {QStringLiteral("Größe m²"), QStringLiteral("Größe m²")},
        {12.5, 12.5},
        {7, 7.0},
        {qint64(1) << 40, double(qint64(1) << 40)},
        {true, true},
    };
    for (const auto &[written, kept] : cases) {
        SCOPED_TRACE(written.toString().toStdString());
        cell(excel, 3, 2).put(QStringLiteral("Value"), written);
        const QVariant read = cell(excel, 3, 2).get(QStringLiteral("Value"));
        EXPECT_EQ(read.metaType(), kept.metaType());
        EXPECT_EQ(read, kept);
    }
    // Writing an invalid QVariant empties the cell, and an empty cell reads back as an invalid
    // QVariant rather than an empty string.
    cell(excel, 3, 2).put(QStringLiteral("Value"), QVariant());
    EXPECT_FALSE(cell(excel, 3, 2).get(QStringLiteral("Value")).isValid());
}

TEST_F(SpreadsheetTest, CallsOutsideTheWorkbookRaiseAsTheSpreadsheetDoes)
{
    // Before any workbook there are no sheets to reach.
    const AutomationRef bare = kv::createObject(QStringLiteral("Excel.Application"));
    EXPECT_EQ(faultOf([&] { bare.getObject(QStringLiteral("Worksheets"), {1}); }), AutomationFault::Exception);
    EXPECT_EQ(faultOf([&] { bare.getObject(QStringLiteral("Columns"), {1}); }), AutomationFault::Exception);

    const AutomationRef excel = startWithWorkbook();
    const AutomationRef first = sheet(excel, 1);
    // This text is one character longer than kMaxCellText.
    const QString tooLong(spreadsheet::kMaxCellText + 1, u'x');
    // Every entry must raise, and NotFound and Exception are both accepted. The bounds are sheets
    // 1..3, rows 1..kMaxRows and columns 1..kMaxColumns. A sheet name must be non-empty, contain
    // no [, have at most 31 characters, and differ from every other sheet's name ignoring case, so
    // TABELLE2 clashes with Tabelle2.
    const QList<std::pair<const char *, std::function<void()>>> calls{
        {"Worksheets(0)", [&] { sheet(excel, 0); }},
        {"Worksheets(4)", [&] { sheet(excel, 4); }},
        {"Worksheets.Item(4)",
         [&] { excel.getObject(QStringLiteral("Worksheets")).getObject(QStringLiteral("Item"), {4}); }},
        {"Cells(0, 1)", [&] { cell(excel, 0, 1); }},
        {"Cells(1048577, 1)", [&] { cell(excel, spreadsheet::kMaxRows + 1, 1); }},
        {"Cells(1, 16385)", [&] { cell(excel, 1, spreadsheet::kMaxColumns + 1); }},
        {"Columns(16385)", [&] { excel.getObject(QStringLiteral("Columns"), {spreadsheet::kMaxColumns + 1}); }},
        {"Name empty", [&] { first.put(QStringLiteral("Name"), QString()); }},
        {"Name with [", [&] { first.put(QStringLiteral("Name"), QStringLiteral("Plan[1]")); }},
        {"Name of 32 characters", [&] { first.put(QStringLiteral("Name"), QString(32, u'a')); }},
        {"Name of another sheet", [&] { first.put(QStringLiteral("Name"), QStringLiteral("TABELLE2")); }},
        {"Value too long", [&] { cell(excel, 1, 1).put(QStringLiteral("Value"), tooLong); }},
    };
    for (const auto &[what, call] : calls) {
        SCOPED_TRACE(what);
        const std::optional<AutomationFault> fault = faultOf(call);
        ASSERT_TRUE(fault.has_value());
        EXPECT_TRUE(*fault == AutomationFault::NotFound || *fault == AutomationFault::Exception);
    }
    // A column given as a letter fails by argument type, not as an out-of-range index.
    EXPECT_EQ(faultOf([&] { sheet(excel, 1).getObject(QStringLiteral("Cells"), {QStringLiteral("A"), 1}); }),
              AutomationFault::ArgumentType);
    // The last cell of a sheet is there, and a sheet keeps its own name in another case.
    EXPECT_EQ(faultOf([&] { cell(excel, spreadsheet::kMaxRows, spreadsheet::kMaxColumns)
                                .put(QStringLiteral("Value"), 1); }),
              std::nullopt);
    EXPECT_EQ(faultOf([&] { first.put(QStringLiteral("Name"), QStringLiteral("TABELLE1")); }), std::nullopt);
    // 31 characters is accepted, while 32 raised above.
    EXPECT_EQ(faultOf([&] { first.put(QStringLiteral("Name"), QString(31, u'a')); }), std::nullopt);
}

TEST_F(SpreadsheetTest, AutoFitMakesAColumnAsWideAsItsLongestCellTextAtThatMoment)
{
    AutomationRef excel = startWithWorkbook(true);
    cell(excel, 1, 1).put(QStringLiteral("Value"), QStringLiteral("Flächenbilanz für einen langen Titel"));
    cell(excel, 2, 2).put(QStringLiteral("Value"), QStringLiteral("Bezeichnung"));
    cell(excel, 3, 2).put(QStringLiteral("Value"), QStringLiteral("Wohngebiet"));
    cell(excel, 2, 3).put(QStringLiteral("Value"), 1234.5);
    // Each AutoFit measures only the text present at that moment. The expected widths are one more
    // than the longest text: Bezeichnung (11 characters) gives 12, and 1234.5 (6 characters) gives
    // 7. Column 4 holds nothing and gets kStandardColumnWidth.
    for (int column = 2; column <= 4; ++column)
        excel.getObject(QStringLiteral("Columns"), {column}).call(QStringLiteral("AutoFit"));
    // This longer text comes after the fit and leaves column 2 at 12.
    cell(excel, 4, 2).put(QStringLiteral("Value"), QStringLiteral("written after the fit"));

    ui.answerDesktop(true);
    excel = {};
    ASSERT_EQ(program.shownWorkbooks().size(), 1);
    const QMap<int, double> widths = program.shownWorkbooks()[0].workbook.sheets[0].columnWidths;
    // Column 1 was never fitted and has no entry, despite its long title.
    EXPECT_EQ(widths, (QMap<int, double>{{2, 12.0}, {3, 7.0}, {4, spreadsheet::kStandardColumnWidth}}));
}

TEST_F(SpreadsheetTest, OnlyAVisibleApplicationWithWorkbooksLeavesAFileWhenReleased)
{
    // Hidden: it ends as the spreadsheet quits, its workbook with it.
    AutomationRef hidden = startWithWorkbook();
    // This cell reference is kept past the release of its application.
    const AutomationRef heldCell = cell(hidden, 1, 1);
    hidden = {};
    EXPECT_TRUE(program.shownWorkbooks().isEmpty());
    // Once the hidden application ends, calls through the held cell fault with Disconnected.
    EXPECT_EQ(faultOf([&] { heldCell.get(QStringLiteral("Value")); }), AutomationFault::Disconnected);

    // Visible without a workbook: nothing to hand over.
    AutomationRef empty = kv::createObject(QStringLiteral("Excel.Application"));
    empty.put(QStringLiteral("Visible"), true);
    empty = {};
    EXPECT_TRUE(program.shownWorkbooks().isEmpty());

    // Visible with two workbooks: two files, each opened.
    AutomationRef excel = startWithWorkbook(true);
    // Two workbooks mean two files and two desktop questions, so two answers are scripted.
    excel.getObject(QStringLiteral("Workbooks")).call(QStringLiteral("Add"));
    ui.answerDesktop(true);
    ui.answerDesktop(true);
    excel = {};
    ASSERT_EQ(program.shownWorkbooks().size(), 2);
    // Both files carry the clock's time stamp, and the second gets the suffix (2) so the names
    // differ.
    EXPECT_EQ(ui.openedDocuments(), QStringList({"C:\\Arbeitsmappen\\Bilanz 14.12.2026 09.30.05.xlsx",
                                                 "C:\\Arbeitsmappen\\Bilanz 14.12.2026 09.30.05 (2).xlsx"}));
    for (const spreadsheet::ShownWorkbook &shown : program.shownWorkbooks()) {
        EXPECT_TRUE(shown.written);
        EXPECT_TRUE(shown.opened);
        // The file, looked up through the test's prefix, must exist and be non-empty.
        EXPECT_GT(QFileInfo(prefix.host(shown.file)).size(), 0);
    }
}

TEST_F(SpreadsheetTest, ACellEndsWithItsLastReferenceOrWithItsApplication)
{
    AutomationRef excel = startWithWorkbook();
    // A QPointer turns null when its QObject is deleted, so it shows the moment the cell object
    // ends.
    QPointer<QObject> released;
    {
        const AutomationRef written = cell(excel, 1, 1);
        written.put(QStringLiteral("Value"), 1);
        released = written.object();
        ASSERT_TRUE(released);
    }
    EXPECT_FALSE(released) << "a cell let go ends at once";

    // Held past its application: it ends with it, as the sheet does, and refuses calls.
    const AutomationRef heldCell = cell(excel, 2, 1);
    const AutomationRef heldSheet = sheet(excel, 1);
    const QPointer<QObject> cellObject = heldCell.object();
    const QPointer<QObject> sheetObject = heldSheet.object();
    // Releasing the application deletes the cell and sheet objects even though references to both
    // are still held.
    excel = {};
    EXPECT_FALSE(cellObject);
    EXPECT_FALSE(sheetObject);
    EXPECT_EQ(faultOf([&] { heldCell.put(QStringLiteral("Value"), 2); }), AutomationFault::Disconnected);
    EXPECT_EQ(faultOf([&] { heldSheet.get(QStringLiteral("Name")); }), AutomationFault::Disconnected);
}

TEST_F(SpreadsheetTest, TheTestSwitchFailsOneMemberOrOneCallOfIt)
{
    const AutomationRef excel = startWithWorkbook();
    // With this setting, Cells(1, 1) still passes and Cells(2, 1) raises. The member is named
    // cells here, while the calls use Cells.
    program.setFailingMember(QStringLiteral("cells"), {2, 1});
    EXPECT_EQ(faultOf([&] { cell(excel, 1, 1); }), std::nullopt);
    EXPECT_EQ(faultOf([&] { cell(excel, 2, 1); }), AutomationFault::Exception);
    // Naming only a member makes its getter raise, as Visible shows.
    program.setFailingMember(QStringLiteral("Visible"));
    EXPECT_EQ(faultOf([&] { excel.get(QStringLiteral("Visible")); }), AutomationFault::Exception);
    // An empty name clears the switch, and Visible reads its default, false.
    program.setFailingMember({});
    EXPECT_EQ(excel.get(QStringLiteral("Visible")), false);
}

} // namespace

namespace {

// A sheet keeps its cells by row, each row's by column, whatever order they
// are written in: a later value replaces an earlier one, no value empties a
// cell (and a row without cells goes). The file holds them as kept, its texts
// as texts; a copy of the sheet keeps its cells when the sheet changes.
TEST(Worksheet, KeepsItsCellsByRowAndColumnAndWritesThemSo)
{
    struct Write
    {
        int row;
        int column;
        QVariant value;
    };
    // The writes come out of order. (1,1) is written twice, and (3,3) and (6,1) are each set and
    // then emptied. That leaves rows 3 and 6 with no cells, so they drop out and the rows kept are
    // 1, 2, 5 and 7.
    const Write writes[] = {
        {5, 2, QStringLiteral("b")},    {1, 1, QStringLiteral("Titel")}, {5, 1, 2.5},
        {3, 3, true},                   {1, 1, QStringLiteral("Titel neu")}, {3, 3, QVariant()},
        {7, 2, QStringLiteral("Größe 😀")}, {2, 4, 12.0},           {6, 1, QStringLiteral("x")},
        {6, 1, QVariant()},             {5, 3, QStringLiteral("00123")}, {2, 1, false},
    };
    spreadsheet::Worksheet sheet(QStringLiteral("Blatt"));
    for (const Write &write : writes)
        sheet.setValue(write.row, write.column, write.value);
    const spreadsheet::Worksheet before = sheet;
    sheet.setValue(1, 1, QStringLiteral("nach der Kopie"));

    QStringList kept;
    for (const spreadsheet::Worksheet::Row &row : before.rows()) {
        for (const spreadsheet::Worksheet::Cell &cell : row.cells)
            kept.append(QStringLiteral("%1,%2=%3").arg(row.number).arg(cell.column)
                            .arg(spreadsheet::cellText(before.value(row.number, cell.column))));
    }
    // cellText writes false as FALSCH and 12.0 as 12.
    EXPECT_EQ(kept, QStringList({"1,1=Titel neu", "2,1=FALSCH", "2,4=12", "5,1=2.5", "5,2=b", "5,3=00123",
                                 "7,2=Größe 😀"}));
    EXPECT_EQ(before.value(5, 1).typeId(), QMetaType::Double);
    EXPECT_EQ(before.value(2, 1).typeId(), QMetaType::Bool);
    EXPECT_EQ(before.value(5, 3).typeId(), QMetaType::QString);
    EXPECT_FALSE(before.value(3, 3).isValid());
    EXPECT_FALSE(before.value(6, 1).isValid());
    EXPECT_EQ(sheet.value(1, 1), QStringLiteral("nach der Kopie"));

    // As wide as the longest text in characters as the spreadsheet counts them (😀 is two).
    spreadsheet::Worksheet fitted = before;
    // Column 2 holds b and Größe 😀. The latter counts 8 with the emoji as two, and the width is 9,
    // one more.
    fitted.fitColumn(2);
    EXPECT_EQ(fitted.columnWidths.value(2), 9.0);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("blatt.xlsx"));
    spreadsheet::Workbook book;
    book.sheets.append(before);
    QString error;
    ASSERT_TRUE(spreadsheet::writeXlsx(book, file, &error)) << qPrintable(error);
    // A Python script whose path is given by KORVANEL_XLSX_DUMP reads the file and prints its
    // cells as JSON. Parts 1 to 3 of each entry are the cell reference, a type letter and the
    // value.
    const testsupport::ProgramOutput output =
        testsupport::runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KORVANEL_XLSX_DUMP), file});
    ASSERT_EQ(output.exitCode, 0);
    QStringList read;
    for (const QJsonValue &cell : QJsonDocument::fromJson(output.out).object()[u"cells"].toArray()) {
        const QJsonArray parts = cell.toArray();
        read.append(parts[1].toString() + u'=' + parts[2].toString() + u':' + parts[3].toVariant().toString());
    }
    // The cells come back in row, then column order. 00123 stays a text cell (s), 12.0 is a number
    // (n) and false a boolean (b).
    EXPECT_EQ(read, QStringList({"A1=s:Titel neu", "A2=b:false", "D2=n:12", "A5=n:2.5", "B5=s:b", "C5=s:00123",
                                 "B7=s:Größe 😀"}));
}

} // namespace
