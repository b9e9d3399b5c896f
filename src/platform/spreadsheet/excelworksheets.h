#pragma once

#include "platform/spreadsheet/spreadsheetobject.h"

namespace spreadsheet {

// The sheets of one workbook: Count, Add (a sheet "Tabelle<n>" at the end;
// the active sheet stays active) and Item(index from 1).
class ExcelWorksheets : public SpreadsheetObject
{
    Q_OBJECT

public:
    // The sheets of the workbook at that position of the application.
    ExcelWorksheets(ExcelApplication *application, int workbook);

    Q_INVOKABLE KV_AUTOMATION QVariant Count() const;
    Q_INVOKABLE KV_AUTOMATION QObject *Add();
    Q_INVOKABLE KV_AUTOMATION QObject *Item(const QVariant &index);

private:
    int mWorkbook;
};

} // namespace spreadsheet
