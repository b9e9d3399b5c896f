#pragma once

#include "platform/spreadsheet/spreadsheetobject.h"
#include "platform/spreadsheet/workbook.h"

namespace spreadsheet {

// One sheet of a workbook: Name (read, write; the spreadsheet's rules for
// sheet names), Activate, and Cells(row, column), a cell from (1, 1) to
// (1,048,576, 16,384).
class ExcelWorksheet : public SpreadsheetObject
{
    Q_OBJECT

public:
    // The sheet at a position from 0 of the workbook at a position of the application.
    ExcelWorksheet(ExcelApplication *application, int workbook, int sheet);

    Q_INVOKABLE KV_AUTOMATION QVariant Name() const;
    Q_INVOKABLE KV_PROPPUT void Name(const QVariant &value);
    Q_INVOKABLE KV_AUTOMATION void Activate();
    Q_INVOKABLE KV_AUTOMATION QObject *Cells(const QVariant &row, const QVariant &column);

private:
    Workbook &workbook() const;

    int mWorkbook;
    int mSheet;
};

} // namespace spreadsheet
