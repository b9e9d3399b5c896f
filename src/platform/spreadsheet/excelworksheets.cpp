/*
 * Implements the sheet collection of one workbook, which it reaches by position through the
 * application. Add and Item each return a new sheet object for one position.
 */
#include "platform/spreadsheet/excelworksheets.h"

#include "platform/spreadsheet/excelapplication.h"
#include "platform/spreadsheet/excelworksheet.h"

namespace spreadsheet {

ExcelWorksheets::ExcelWorksheets(ExcelApplication *application, int workbook)
    : SpreadsheetObject(application, application, true)
    , mWorkbook(workbook)
{
}

QVariant ExcelWorksheets::Count() const
{
    return int(application()->workbooks()[mWorkbook].sheets.size());
}

QObject *ExcelWorksheets::Add()
{
    Workbook &workbook = application()->workbooks()[mWorkbook];
    // With Tabelle1 to Tabelle3 present, the new sheet is Tabelle4, and activeSheet is left as it
    // was.
    workbook.sheets.append(Worksheet(nextSheetName(workbook)));
    return new ExcelWorksheet(application(), mWorkbook, int(workbook.sheets.size()) - 1);
}

QObject *ExcelWorksheets::Item(const QVariant &index)
{
    const int count = int(application()->workbooks()[mWorkbook].sheets.size());
    // Item(1) yields position 0, and an index above Count raises a NotFound fault.
    return new ExcelWorksheet(application(), mWorkbook, indexArgument(index, count, QStringLiteral("Item")) - 1);
}

} // namespace spreadsheet
