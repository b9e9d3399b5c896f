#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <utility>

namespace spreadsheet {

// The size of a worksheet, as the spreadsheet program has it.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

// The width of a column nobody fitted, in characters of the standard font.
inline constexpr double kStandardColumnWidth = 8.43;

// The widest a column can be made, in characters.
inline constexpr double kMaxColumnWidth = 255;

// The longest text a cell holds.
inline constexpr int kMaxCellText = 32767;

// A cell's place: row and column, both from 1.
using CellAddress = std::pair<int, int>;

// One worksheet of a workbook in memory: its name, its cells (a text as
// QString, a number as double, a truth value as bool) and the widths of the
// columns fitted to their content.
struct Worksheet
{
    QString name;
    QMap<CellAddress, QVariant> cells;  // row by row, only cells that hold something
    QMap<int, double> columnWidths;     // column -> width in characters

    // The value of a cell; no value for an empty one.
    QVariant value(int row, int column) const { return cells.value({row, column}); }

    // Sets a cell; no value empties it.
    void setValue(int row, int column, const QVariant &value);

    // Makes a column as wide as its longest cell text (the standard width
    // when it holds nothing), as the spreadsheet's AutoFit does once.
    void fitColumn(int column);
};

// A workbook in memory: its sheets in index order and the active one.
struct Workbook
{
    QList<Worksheet> sheets;
    int activeSheet = 0; // position in sheets, from 0
};

// A new workbook as the German spreadsheet program makes it: the sheets
// "Tabelle1" to "Tabelle3", the first active.
Workbook newWorkbook();

// The name the spreadsheet gives the next sheet added to the workbook:
// "Tabelle" and the lowest number above those of its "Tabelle<n>" sheets.
QString nextSheetName(const Workbook &workbook);

// Why a name cannot be the name of a sheet of the workbook (the sheet at
// position self may keep its own); empty when it can. The spreadsheet refuses
// an empty name, one of more than 31 characters, the characters : \ / ? * [ ]
// and a name another sheet has, whatever the case.
QString sheetNameFault(const Workbook &workbook, int self, const QString &name);

// A cell's value as the cell shows it: a text as it is, a number in its
// shortest exact form with a point ("2500", "2.5"), a truth value as
// "WAHR" or "FALSCH".
QString cellText(const QVariant &value);

} // namespace spreadsheet
