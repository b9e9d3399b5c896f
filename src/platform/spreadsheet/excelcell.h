#pragma once

#include "platform/spreadsheet/spreadsheetobject.h"

namespace spreadsheet {

// One cell of a sheet: Value (read, write). A number is kept as a number, a
// truth value as one, a text as a text (a leading apostrophe is dropped; no
// text ever turns into a number); no value empties the cell.
//
// A client asks for a cell per value it writes, so a cell is no child of the
// application (a child's events would cost more than its value): the
// application holds its cells apart and ends them with itself, as it ends
// its children.
class ExcelCell : public SpreadsheetObject
{
    Q_OBJECT

public:
    // The cell at row and column (from 1) of a sheet of a workbook of the application.
    ExcelCell(ExcelApplication *application, int workbook, int sheet, int row, int column);
    ~ExcelCell() override;

    Q_INVOKABLE KV_AUTOMATION QVariant Value() const;
    Q_INVOKABLE KV_PROPPUT void Value(const QVariant &value);

    // What a cell keeps of a value written to it; raises for a value a cell cannot hold.
    static QVariant cellValue(const QVariant &value);

private:
    int mWorkbook;
    int mSheet;
    int mRow;
    int mColumn;
};

} // namespace spreadsheet
