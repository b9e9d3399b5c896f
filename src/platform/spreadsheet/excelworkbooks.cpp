/*
 * Implements the application's workbook collection, which only forwards Count and Add to the
 * application. It is not a view, so it stays until the application deletes it.
 */
#include "platform/spreadsheet/excelworkbooks.h"

#include "platform/spreadsheet/excelapplication.h"

namespace spreadsheet {

ExcelWorkbooks::ExcelWorkbooks(ExcelApplication *application)
    : SpreadsheetObject(application, application, false)
{
}

QVariant ExcelWorkbooks::Count() const
{
    return int(application()->workbooks().size());
}

void ExcelWorkbooks::Add()
{
    application()->addWorkbook();
}

} // namespace spreadsheet
