#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace xbase {
class Table;
}

namespace balances {

// One row of a balance table (areas FL_, lines LI_ or quantities ME_), as the
// viewer, the evaluation, the clipboard text and the spreadsheet read it.
struct BalanceRow
{
    QString code;          // CODE_NR without trailing blanks
    QString name;          // BEZEICHN without trailing blanks
    qint64 amount = 0;     // FLAECHE in whole units of its last decimal (amounttext.h)
    QString objectId;      // OBJ_ID without trailing blanks
    int runningNumber = 0; // LFD_NUM
    int value1 = 0;        // WERT1
    int value2 = 0;        // WERT2
    int value3 = 0;        // WERT3
    QString buildingType;  // TYPUS as read, blanks kept
    qint64 dwellings = 0;  // ANZAHL in whole units of its last decimal

    friend bool operator==(const BalanceRow &, const BalanceRow &) = default;
};

// The rows of one balance table in the table's order, with the decimals their
// amounts are counted in.
struct BalanceRows
{
    QList<BalanceRow> rows;   // every visible row, in the order read
    int amountDecimals = 0;   // decimals of FLAECHE, chosen when the table was made
    int dwellingDecimals = 0; // decimals of ANZAHL

    friend bool operator==(const BalanceRows &, const BalanceRows &) = default;
};

// Reads every visible row from the first in the table's current order, each
// field once per record, with bound windows told nothing (notifications
// suspended, bulk mode), and leaves the table on its first row. A field the
// table lacks reads as empty.
BalanceRows readBalanceRows(xbase::Table &table);

} // namespace balances
