/*
 * Sets up the spreadsheet program, presses the export button and reads back what was written. The
 * constructor registers the default program ids, and installSpreadsheet can replace them.
 * pressExcel queues one answer to open a file for each file the export is expected to open, then
 * clicks the button. lastWorkbook, rowOf, rowsOf and sheetNames turn the most recently shown
 * workbook into lists that tests compare.
 */
#include "excelfixture.h"

#include <QPushButton>

#include "balances/viewer/wdtaflbil.h"

ExcelTest::ExcelTest()
{
    installSpreadsheet(spreadsheet::SpreadsheetProgram::defaultProgIds());
}

void ExcelTest::installSpreadsheet(const QStringList &progIds)
{
    // The old program is dropped first, so an empty id list leaves no program registered at all.
    spreadsheetProgram.reset();
    if (!progIds.isEmpty())
        spreadsheetProgram = std::make_unique<spreadsheet::SpreadsheetProgram>(QStringLiteral("Bilanz"), progIds);
}

void ExcelTest::pressExcel(WDTAFLBIL &viewer, int filesExpected)
{
    for (int file = 0; file < filesExpected; ++file)
        ui.answerDesktop(true);
    viewer.findChild<QPushButton *>(QStringLiteral("PBEXCEL"))->click();
}

const spreadsheet::Workbook &ExcelTest::lastWorkbook() const
{
    // Returned after a recorded failure, so a caller can still keep a reference without crashing.
    static const spreadsheet::Workbook none;
    if (!spreadsheetProgram || spreadsheetProgram->shownWorkbooks().isEmpty()) {
        ADD_FAILURE() << "no workbook was handed to the user";
        return none;
    }
    return spreadsheetProgram->shownWorkbooks().last().workbook;
}

QVariantList ExcelTest::rowOf(const spreadsheet::Workbook &workbook, int sheet, int row)
{
    QVariantList values;
    if (sheet < 1 || sheet > workbook.sheets.size())
        return values;
    const spreadsheet::Worksheet &worksheet = workbook.sheets[sheet - 1];
    // Only cells up to the row's highest used column are read, so trailing empty cells are dropped
    // and a row with no cells gives an empty list.
    int last = 0;
    for (const spreadsheet::Worksheet::Row &kept : worksheet.rows()) {
        if (kept.number != row)
            continue;
        for (const spreadsheet::Worksheet::Cell &cell : kept.cells)
            last = std::max(last, int(cell.column));
    }
    for (int column = 1; column <= last; ++column)
        values.append(worksheet.value(row, column));
    return values;
}

QList<QVariantList> ExcelTest::rowsOf(const spreadsheet::Workbook &workbook, int sheet, int last)
{
    QList<QVariantList> rows;
    for (int row = 1; row <= last; ++row)
        rows.append(rowOf(workbook, sheet, row));
    return rows;
}

QStringList ExcelTest::sheetNames(const spreadsheet::Workbook &workbook)
{
    QStringList names;
    for (const spreadsheet::Worksheet &sheet : workbook.sheets)
        names.append(sheet.name);
    return names;
}
