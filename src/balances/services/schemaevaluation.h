#pragma once

#include "balances/services/balancerows.h"
#include "balances/services/schemaelement.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace balances {

class SchemaIndex;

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

// One line of the evaluated tree, held compactly: its texts are made from the
// rows evaluated when they are asked for.
struct EvaluatedLine
{
    qint64 value = 0; // an area's amount, a group's or the sum node's sum, in units of the last decimal
    int row = -1;     // an area's row among the rows evaluated; -1 for a group and the sum node
    int group = -1;   // a group's or the sum node's name in the evaluation's group names; -1 for an area
    int parent = -1;  // the line of the element it belongs to; -1 for the sum node
    qint16 level = 1; // 1 for the sum node, one more for each step down
    qint8 kind = 0;   // 0 the sum node or a group; an area's ART
};

// A balance table's rows evaluated against a schema: the tree of the areas
// that reach the schema's sum node, summed up through their groups.
//
// Each row goes to the first area, in the schema's key order, whose key number
// begins with the row's upper-case key number; a row with an empty key number
// is undefined. Elements whose way up does not reach the sum node (a parent
// missing, a cycle, a second "ROOT") are left out, and their rows count as
// undefined. Linear in the rows plus the schema's size. The lines are sized by
// the rows that reach the sum node; the rows are kept (shared, not copied) for
// the lines' texts. Evaluating again reuses the memory of the evaluation before.
class SchemaEvaluation
{
public:
    // Evaluates a balance table's rows (in the table's order, amounts counted
    // in `decimals`) against the element records of one schema (in order
    // "EBENE": the sum node first), in place of the evaluation before.
    void evaluate(const QList<BalanceRow> &rows, const QList<SchemaElement> &elements, int decimals);

    // Forgets the evaluation; the memory stays for the next.
    void clear();

    // The rows evaluated: the caller's list, shared, not copied.
    const QList<BalanceRow> &rows() const { return mRows; }

    // Every row of the table.
    qint64 rowsRead() const { return mRowsRead; }

    // Rows without an area in the schema, or whose area does not reach the sum node.
    qint64 rowsUndefined() const { return mRowsUndefined; }

    // The tree in depth-first order; empty when no row reached the sum node.
    const std::vector<EvaluatedLine> &lines() const { return mLines; }

    // A line's name: an area's BEZEICHN, a group's or the sum node's name as its members name it.
    QString name(const EvaluatedLine &line) const;

    // A line's text: the name, "    (", the value with the amounts' decimals and " m²)".
    QString text(const EvaluatedLine &line) const;

    // An area's OBJ_ID; empty for groups and the sum node.
    QString objectId(const EvaluatedLine &line) const;

    // The lines with their texts, for the print table and the spreadsheet.
    QList<PrintEntry> printList() const;

    // "n Flächen vorhanden", with ", m Flächen nicht im Schema enthalten!" when rows are undefined.
    QString infoLine() const;

private:
    // An element of the evaluation's list: an area made from a row, or a group.
    struct Node
    {
        int record = 0; // its element record
        int row = -1;   // an area's row; -1 for a group
        int parent = 0; // the element it belongs to, kSumNode or kNowhere
        int group = -1; // a group's name in mGroupNames
    };

    struct Visit
    {
        int slot;
        int level;
    };

    void matchRows(const SchemaIndex &schema);
    void appendGroups(const SchemaIndex &schema, const QList<SchemaElement> &elements);
    void markReachingSumNode();
    void listMembers();
    void walkDepthFirst();
    void makeLines(const QList<SchemaElement> &elements);

    QList<BalanceRow> mRows;
    int mDecimals = 0;
    qint64 mRowsRead = 0;
    qint64 mRowsUndefined = 0;
    QStringList mGroupNames; // the groups' and the sum node's names as their members name them
    std::vector<EvaluatedLine> mLines;

    // Working memory, kept from one evaluation to the next.
    std::vector<Node> mNodes;
    std::vector<char> mReaches;  // per node: reaches the sum node
    std::vector<int> mFirst;     // per slot: where its members begin in mMembers
    std::vector<int> mMembers;   // the members of every slot, each slot's in the tree's order
    std::vector<Visit> mOrder;   // the slots in the tree's order
    std::vector<Visit> mStack;
    std::vector<qint64> mValues; // per slot
    std::vector<int> mLineOf;    // per slot: its line
    std::vector<int> mGroupNode; // per element record: its group node
};

// Evaluates once: SchemaEvaluation::evaluate on a new evaluation.
SchemaEvaluation evaluateSchema(const QList<BalanceRow> &rows, const QList<SchemaElement> &elements, int decimals);

} // namespace balances
