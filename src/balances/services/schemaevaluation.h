#pragma once

#include "balances/services/balancerows.h"
#include "balances/services/schemaelement.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace balances {

// One line of the evaluated schema, in the tree's depth-first order: the sum
// node first, each element followed by its members, the members of one element
// in the reverse order in which the evaluation met them.
struct PrintEntry
{
    QString text;     // the name, "    (", the sum or area and " m²)"
    QString name;     // the element's name: an area's BEZEICHN, a group's or the sum node's name as its members name it
    int level = 1;    // 1 for the sum node, one more for each step down
    int kind = 0;     // 0 the sum node or a group, 1 an area
    QString objectId; // an area's OBJ_ID; empty for groups and the sum node
};

// What evaluating a balance table against a schema gives.
struct SchemaEvaluation
{
    qint64 rowsRead = 0;         // every row of the table
    qint64 rowsUndefined = 0;    // rows without an area in the schema, or whose area does not reach the sum node
    QList<PrintEntry> printList; // the tree; empty when no row reaches the sum node

    // "n Flächen vorhanden", with ", m Flächen nicht im Schema enthalten!" when rows are undefined.
    QString infoLine() const;
};

// Evaluates a balance table's rows (in the table's order, amounts counted in
// `decimals`) against the element records of one schema (in order "EBENE":
// the sum node first). Each row goes to the first area, in the schema's key
// order, whose key number begins with the row's upper-case key number; a row
// with an empty key number is undefined. Areas sum up through their groups to
// the sum node. Elements whose way up does not reach the sum node (a parent
// missing, a cycle, a second "ROOT") are left out, and their rows count as
// undefined. Linear in the rows plus the schema's size.
SchemaEvaluation evaluateSchema(const QList<BalanceRow> &rows, const QList<SchemaElement> &elements, int decimals);

} // namespace balances
