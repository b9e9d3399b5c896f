#pragma once

#include "platform/spreadsheet/spreadsheetobject.h"

namespace spreadsheet {

// One column of a sheet: AutoFit (as wide as its longest cell text now).
class ExcelColumn : public SpreadsheetObject
{
    Q_OBJECT

public:
    // The column (from 1) of a sheet of a workbook of the application.
    ExcelColumn(ExcelApplication *application, int workbook, int sheet, int column);

    Q_INVOKABLE KV_AUTOMATION void AutoFit();

private:
    int mWorkbook;
    int mSheet;
    int mColumn;
};

} // namespace spreadsheet
