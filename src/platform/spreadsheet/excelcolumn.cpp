/*
 * Implements a column view whose AutoFit stores a width for one column of the given sheet in that
 * sheet's columnWidths.
 */
#include "platform/spreadsheet/excelcolumn.h"

#include "platform/spreadsheet/excelapplication.h"

namespace spreadsheet {

ExcelColumn::ExcelColumn(ExcelApplication *application, int workbook, int sheet, int column)
    : SpreadsheetObject(application, application, true)
    , mWorkbook(workbook)
    , mSheet(sheet)
    , mColumn(column)
{
}

void ExcelColumn::AutoFit()
{
    application()->workbooks()[mWorkbook].sheets[mSheet].fitColumn(mColumn);
}

} // namespace spreadsheet
