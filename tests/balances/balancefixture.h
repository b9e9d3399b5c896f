#pragma once

#include "balances/services/balancerows.h"

#include <QList>
#include <QString>

// Balance tables made by the tests, in a project folder of a temporary prefix,
// with the layout the drawing side writes.
namespace balancestest {

// A row as the drawing side writes it; the fields after the object id stay
// blank unless given.
struct Row
{
    QString code;
    QString name;
    double amount = 0;
    QString objectId = {};
    int runningNumber = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    QString buildingType = {};
    double dwellings = 0;
};

// The project folder the balance tables lie in.
inline const QString kFolder = QStringLiteral("C:\\PROJ\\SACHDAT\\");

// Creates the table path + ".DBF" (no index) with FLAECHE of the given
// decimals, holding the rows in record order.
void makeBalanceTable(const QString &path, int decimals, const QList<Row> &rows);

// Appends rows to the table without opening its index file (so that it goes stale).
void appendWithoutIndex(const QString &path, const QList<Row> &rows);

// One element record of a balance schema: its name, kind (1 an area), key
// number and parent name.
struct Element
{
    QString name;
    int kind = 0;
    QString code = {};
    QString parent = {};
};

// Writes a schema record (number and name) and its element records to the
// schema tables of the current folder, the sum node on level 1, the others on 2.
void writeSchema(int number, const QString &name, const QList<Element> &elements);

// A row as the reader gives it; the amount in whole units of its last decimal.
balances::BalanceRow balanceRow(const QString &code, const QString &name, qint64 amount, const QString &objectId = {});

} // namespace balancestest
