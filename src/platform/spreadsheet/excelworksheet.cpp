/*
 * Implements a sheet object that addresses its sheet by workbook and sheet position and reaches
 * both through the application. Renaming checks the type and the sheet-name rules before it
 * changes anything. Activate sets the active workbook and sheet that Columns later resolves
 * against. Cells validates both indexes and returns a new cell object.
 */
#include "platform/spreadsheet/excelworksheet.h"

#include "platform/automation/automationerror.h"
#include "platform/automation/automationvalue.h"
#include "platform/spreadsheet/excelapplication.h"
#include "platform/spreadsheet/excelcell.h"

namespace spreadsheet {

ExcelWorksheet::ExcelWorksheet(ExcelApplication *application, int workbook, int sheet)
    : SpreadsheetObject(application, application, true)
    , mWorkbook(workbook)
    , mSheet(sheet)
{
}

Workbook &ExcelWorksheet::workbook() const
{
    return application()->workbooks()[mWorkbook];
}

QVariant ExcelWorksheet::Name() const
{
    return workbook().sheets[mSheet].name;
}

void ExcelWorksheet::Name(const QVariant &value)
{
    // Only a text is accepted; a number is not turned into a name.
    if (value.metaType().id() != QMetaType::QString)
        throw kv::automationError(kv::AutomationFault::ArgumentType,
                                  QStringLiteral("Name: Text erwartet, nicht %1.").arg(kv::automationTypeName(value)));
    const QString name = value.toString();
    // Passing mSheet lets a sheet take its own name in another case, for example "Tabelle1" to
    // "TABELLE1".
    const QString fault = sheetNameFault(workbook(), mSheet, name);
    if (!fault.isEmpty())
        fail(fault, {value});
    workbook().sheets[mSheet].name = name;
}

void ExcelWorksheet::Activate()
{
    application()->activateWorkbook(mWorkbook);
    workbook().activeSheet = mSheet;
}

QObject *ExcelWorksheet::Cells(const QVariant &row, const QVariant &column)
{
    // Outside the sheet the spreadsheet reports an error of the call, not of an index.
    int rowNumber = 0;
    int columnNumber = 0;
    try {
        rowNumber = indexArgument(row, kMaxRows, QStringLiteral("Cells"));
        columnNumber = indexArgument(column, kMaxColumns, QStringLiteral("Cells"));
    } catch (const kv::Error &error) {
        // Only the range fault is turned into a call fault, reported with both arguments. A wrong
        // type is rethrown unchanged.
        if (kv::isAutomationFault(error, kv::AutomationFault::NotFound))
            fail(QStringLiteral("Cells: Die Zelle liegt außerhalb des Tabellenblatts."), {row, column});
        throw;
    }
    return new ExcelCell(application(), mWorkbook, mSheet, rowNumber, columnNumber);
}

} // namespace spreadsheet
