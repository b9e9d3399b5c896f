#pragma once

#include "platform/spreadsheet/spreadsheetobject.h"

namespace spreadsheet {

// The application's open workbooks: Count, and Add (a new workbook, made active).
class ExcelWorkbooks : public SpreadsheetObject
{
    Q_OBJECT

public:
    explicit ExcelWorkbooks(ExcelApplication *application);

    Q_INVOKABLE KV_AUTOMATION QVariant Count() const;
    Q_INVOKABLE KV_AUTOMATION void Add();
};

} // namespace spreadsheet
