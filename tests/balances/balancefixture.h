#pragma once

#include "balances/services/balancerows.h"

#include <QList>
#include <QString>

// Balance tables made by the tests, in a project folder of a temporary prefix,
// with the layout the drawing side writes.
namespace balancestest {

// A row as the drawing side writes it.
struct Row
{
    QString code;
    QString name;
    double amount = 0;
    QString objectId = {};
};

// The project folder the balance tables lie in.
inline const QString kFolder = QStringLiteral("C:\\PROJ\\SACHDAT\\");

// Creates the table path + ".DBF" (no index) with FLAECHE of the given
// decimals, holding the rows in record order.
void makeBalanceTable(const QString &path, int decimals, const QList<Row> &rows);

// Appends rows to the table without opening its index file (so that it goes stale).
void appendWithoutIndex(const QString &path, const QList<Row> &rows);

// A row as the reader gives it; the amount in whole units of its last decimal.
balances::BalanceRow balanceRow(const QString &code, const QString &name, qint64 amount, const QString &objectId = {});

} // namespace balancestest
