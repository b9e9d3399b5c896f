#pragma once

#include "balances/services/balancerows.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace balances {

// A run of consecutive balance rows with one key number, as the cumulative
// sections of the clipboard text and the spreadsheet sum them.
struct BalanceRun
{
    QString code;     // the key number, without blanks at either end
    QString name;     // the BEZEICHN of the run's first row, without blanks at either end
    qint64 amount = 0; // the sum of FLAECHE over the run, in the rows' units
    int firstRow = 0; // the position of its first row in the row list
    int rowCount = 0; // how many rows it has
};

// The runs of the rows in their order: a run goes on while the next row's key
// number, without blanks at either end, equals the run's exactly (case
// counting), so "ab12" between two "AB12" makes three runs.
QList<BalanceRun> balanceRuns(const QList<BalanceRow> &rows);

// The text without blanks at either end (other white space is kept).
QStringView withoutBlanks(QStringView text);

} // namespace balances
