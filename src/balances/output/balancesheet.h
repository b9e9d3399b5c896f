#pragma once

#include "balances/services/balancerows.h"
#include "balances/services/schemaevaluation.h"
#include "balances/viewer/balancekind.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace balances {

// The worksheet one page of the balance viewer writes to the spreadsheet.
// Its cells are made one by one as they are written, from the rows or print
// list the sheet was made of (shared, not copied): a sheet of many rows is
// never held a second time as cells.
struct BalanceSheet
{
    // Takes one cell: row and column from 1, a text (QString; an object id led
    // by an apostrophe, so that the spreadsheet keeps it as text) or a number
    // (double).
    using CellWriter = std::function<void(int row, int column, const QVariant &value)>;

    int index = 0;          // the sheet's index in the workbook, from 1
    QString name;           // "Flächenbilanz", "Längenbilanz", "Mengenbilanz", "Flächenbilanzschema"
    bool activate = false;  // the sheet is made the active one (lines, quantities)
    int minimumSheets = 0;  // sheets the workbook is given first, at least (the schema: 4)
    int lastFittedColumn = 0; // columns 2 to this one of the active sheet are fitted; below 2: none

    // Hands every cell to the writer, in the order they are written (row
    // after row); what the writer throws ends the walk.
    std::function<void(const CellWriter &write)> writeCells;
};

// A list page's sheet: the title with the drawing name in row 1, the detail
// title in row 4, its headers in row 6 and one row per balance row from row 7;
// three rows below the last the cumulative title, two further its headers and
// then one row per run of a key number (balanceruns.h). Key numbers and names
// without blanks at either end; amounts, hectares, kilometres, running numbers,
// the three values and ANZAHL as numbers; TYPUS as read.
BalanceSheet balanceSheet(const BalanceRows &table, BalanceKind kind, const QString &drawingName);

// The schema page's sheet 4: the title with the drawing name in (1, 1), then
// from row 5 each print-list entry's text in the column of its level.
BalanceSheet schemaSheet(const QList<PrintEntry> &entries, const QString &drawingName);

} // namespace balances
