#pragma once

#include "balances/services/balancerows.h"
#include "balances/viewer/balancekind.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

namespace balances {

// One column of a balance list page.
struct BalanceColumn
{
    QString name;            // the column's name: CODE_NR, BEZEICHNUNG, AREA_M, ...
    QString caption;         // its header text
    int width = 0;           // in average characters of the list's font
    Qt::Alignment alignment; // of the caption and the cells
};

// The columns of the list page of a kind, in order: every page has them all
// but for the quantities page, which has no AREA_HA (hectares or kilometres).
QList<BalanceColumn> balanceColumns(BalanceKind kind);

// The text of one cell of a row, by its column in balanceColumns(kind) (from
// 0): numbers in their plain text form with a point, FLAECHE and ANZAHL with
// the decimals of their fields, AREA_HA as FLAECHE / 10000 on the areas page
// and / 1000 on the lines page; the last (Dummy) column and any beyond it are
// empty.
QString balanceCell(const BalanceRow &row, const BalanceRows &table, BalanceKind kind, int column);

} // namespace balances
