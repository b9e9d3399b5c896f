#include "balances/services/schemaevaluation.h"

#include "balances/services/amounttext.h"
#include "balances/services/schemaindex.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace balances {

namespace {

// Where an element of the list belongs: to another element (its position), to
// the sum node, or nowhere (its way up is broken).
constexpr int kSumNode = -1;
constexpr int kNowhere = -2;

// The line of an element, made in one allocation.
QString lineText(const QString &name, qint64 units, int decimals)
{
    static constexpr char16_t kOpen[] = u"    (";
    static constexpr char16_t kClose[] = u" m²)";
    constexpr qsizetype kOpenSize = std::size(kOpen) - 1;
    constexpr qsizetype kCloseSize = std::size(kClose) - 1;
    char16_t digits[kAmountTextCapacity];
    char16_t *const digitsEnd = digits + kAmountTextCapacity;
    const char16_t *const digitsBegin = writeAmountText(digitsEnd, units, decimals);
    const qsizetype digitCount = digitsEnd - digitsBegin;

    QString text(name.size() + kOpenSize + digitCount + kCloseSize, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    out = std::copy_n(reinterpret_cast<const char16_t *>(name.constData()), name.size(), out);
    out = std::copy_n(kOpen, kOpenSize, out);
    out = std::copy_n(digitsBegin, digitCount, out);
    std::copy_n(kClose, kCloseSize, out);
    return text;
}

} // namespace

QString SchemaEvaluation::infoLine() const
{
    QString line = QString::number(mRowsRead) + QStringLiteral(" Flächen vorhanden");
    if (mRowsUndefined > 0)
        line += QStringLiteral(", ") + QString::number(mRowsUndefined)
                + QStringLiteral(" Flächen nicht im Schema enthalten!");
    return line;
}

void SchemaEvaluation::clear()
{
    // Let go of the rows: clear() would give a list shared with the caller a
    // new, empty buffer of the same size.
    mRows = QList<BalanceRow>();
    mRowsRead = 0;
    mRowsUndefined = 0;
    mGroupNames.clear();
    mLines.clear();
}

QString SchemaEvaluation::name(const EvaluatedLine &line) const
{
    return line.row >= 0 ? mRows[line.row].name : mGroupNames.value(line.group);
}

QString SchemaEvaluation::text(const EvaluatedLine &line) const
{
    return lineText(name(line), line.value, mDecimals);
}

QString SchemaEvaluation::objectId(const EvaluatedLine &line) const
{
    return line.row >= 0 ? mRows[line.row].objectId : QString();
}

QList<PrintEntry> SchemaEvaluation::printList() const
{
    QList<PrintEntry> entries;
    entries.reserve(qsizetype(mLines.size()));
    for (const EvaluatedLine &line : mLines)
        entries.append({text(line), name(line), line.level, line.kind, objectId(line)});
    return entries;
}

void SchemaEvaluation::evaluate(const QList<BalanceRow> &rows, const QList<SchemaElement> &elements, int decimals)
{
    clear();
    mRows = rows;
    mDecimals = decimals;
    mRowsRead = rows.size();
    const SchemaIndex schema(elements);
    matchRows(schema);
    const qsizetype areaCount = qsizetype(mNodes.size());
    appendGroups(schema, elements);
    markReachingSumNode();
    mRowsUndefined += std::count(mReaches.begin(), mReaches.begin() + areaCount, 0);
    listMembers();
    if (mFirst[mNodes.size() + 1] == mFirst[mNodes.size()])
        return; // nothing reaches the sum node
    walkDepthFirst();
    makeLines(elements);
}

// The areas of the rows that have one, in the table's order; counts the others.
// A table holds few key numbers in many rows, mostly one after the other: each
// is sought once.
void SchemaEvaluation::matchRows(const SchemaIndex &schema)
{
    mNodes.clear();
    QHash<QString, int> areaOfCode;
    const QString *previousCode = nullptr;
    int area = -1;
    for (int row = 0; row < mRows.size(); ++row) {
        const QString &code = std::as_const(mRows)[row].code; // read only: the rows stay shared
        if (!previousCode || code != *previousCode) {
            const auto known = areaOfCode.constFind(code);
            area = known != areaOfCode.cend() ? *known : *areaOfCode.insert(code, schema.areaFor(code));
            previousCode = &code;
        }
        if (area < 0)
            ++mRowsUndefined;
        else
            mNodes.push_back({area, row, kNowhere, -1});
    }
}

// Walks the list from its first element, elements appended during the walk in
// their turn, and gives each its parent: the sum node, or a group appended once,
// where the walk first meets it, named as the element that led to it names it.
// The sum node's name, as its first member names it, is the last group name.
void SchemaEvaluation::appendGroups(const SchemaIndex &schema, const QList<SchemaElement> &elements)
{
    mGroupNode.assign(size_t(elements.size()), -1);
    QString sumNodeName;
    for (size_t i = 0; i < mNodes.size(); ++i) {
        const int record = mNodes[i].record;
        const int parent = schema.parentOf(record);
        if (parent < 0)
            continue;
        if (parent == schema.sumNode()) {
            if (sumNodeName.isNull())
                sumNodeName = elements[record].parentName;
            mNodes[i].parent = kSumNode;
            continue;
        }
        int &group = mGroupNode[size_t(parent)];
        if (group < 0) {
            group = int(mNodes.size());
            mGroupNames.append(elements[record].parentName);
            mNodes.push_back({parent, -1, kNowhere, int(mGroupNames.size()) - 1});
        }
        mNodes[i].parent = group;
    }
    mGroupNames.append(sumNodeName);
}

// Which elements reach the sum node by their way up; a broken way or a cycle does not.
void SchemaEvaluation::markReachingSumNode()
{
    enum State : char { Unknown, OnPath, Yes, No };
    std::vector<char> &state = mReaches;
    state.assign(mNodes.size(), Unknown);
    std::vector<int> &path = mMembers; // free until the members are listed
    path.clear();
    for (size_t start = 0; start < mNodes.size(); ++start) {
        char result = Unknown;
        int at = int(start);
        while (result == Unknown) {
            if (at == kSumNode)
                result = Yes;
            else if (at == kNowhere || state[size_t(at)] == OnPath)
                result = No;
            else if (state[size_t(at)] != Unknown)
                result = state[size_t(at)];
            else {
                state[size_t(at)] = OnPath;
                path.push_back(at);
                at = mNodes[size_t(at)].parent;
            }
        }
        for (const int node : path)
            state[size_t(node)] = result;
        path.clear();
    }
    for (char &reaches : state)
        reaches = reaches == Yes ? 1 : 0;
}

// The members of every element that reaches the sum node, each element's in
// the reverse order of the list. Slots are the elements' positions; the sum
// node has the slot after the last. Counted two places up, then placed one
// place up, so that mFirst[slot] to mFirst[slot + 1] end up holding the
// members of slot.
void SchemaEvaluation::listMembers()
{
    const size_t sumSlot = mNodes.size();
    const auto slotOf = [sumSlot](int parent) { return parent == kSumNode ? sumSlot : size_t(parent); };
    mFirst.assign(sumSlot + 3, 0);
    for (size_t i = 0; i < mNodes.size(); ++i) {
        if (mReaches[i])
            ++mFirst[slotOf(mNodes[i].parent) + 2];
    }
    for (size_t slot = 2; slot < mFirst.size(); ++slot)
        mFirst[slot] += mFirst[slot - 1];
    mMembers.resize(size_t(mFirst.back()));
    for (size_t i = mNodes.size(); i-- > 0;) {
        if (mReaches[i])
            mMembers[size_t(mFirst[slotOf(mNodes[i].parent) + 1]++)] = int(i);
    }
}

// The tree depth first from the sum node: each element before its members.
void SchemaEvaluation::walkDepthFirst()
{
    mOrder.clear();
    mStack.clear();
    mStack.push_back({int(mNodes.size()), 1});
    while (!mStack.empty()) {
        const Visit visit = mStack.back();
        mStack.pop_back();
        mOrder.push_back(visit);
        const int *begin = mMembers.data() + mFirst[size_t(visit.slot)];
        const int *end = mMembers.data() + mFirst[size_t(visit.slot) + 1];
        for (const int *member = end; member != begin;)
            mStack.push_back({*--member, visit.level + 1});
    }
}

// The lines in the tree's order, with the areas' amounts summed up: every
// member is added to its element after its own members.
void SchemaEvaluation::makeLines(const QList<SchemaElement> &elements)
{
    const size_t sumSlot = mNodes.size();
    const auto slotOf = [sumSlot](int parent) { return parent == kSumNode ? sumSlot : size_t(parent); };
    // The amounts are read in the order of the list, which is the table's.
    mValues.assign(sumSlot + 1, 0);
    for (size_t i = 0; i < sumSlot; ++i) {
        if (mReaches[i] && mNodes[i].row >= 0)
            mValues[i] = std::as_const(mRows)[mNodes[i].row].amount;
    }
    for (size_t k = mOrder.size(); k-- > 1;) {
        const size_t slot = size_t(mOrder[k].slot);
        qint64 &parentValue = mValues[slotOf(mNodes[slot].parent)];
        parentValue = addAmounts(parentValue, mValues[slot]);
    }

    mLineOf.resize(sumSlot + 1);
    mLines.resize(mOrder.size());
    for (size_t k = 0; k < mOrder.size(); ++k) {
        const size_t slot = size_t(mOrder[k].slot);
        mLineOf[slot] = int(k);
        EvaluatedLine &line = mLines[k];
        line.value = mValues[slot];
        line.level = qint16(std::min(mOrder[k].level, int(std::numeric_limits<qint16>::max())));
        if (slot == sumSlot) {
            line.row = -1;
            line.group = int(mGroupNames.size()) - 1;
            line.parent = -1;
            line.kind = 0;
            continue;
        }
        const Node &node = mNodes[slot];
        line.row = node.row;
        line.group = node.group;
        line.parent = mLineOf[slotOf(node.parent)];
        line.kind = node.row >= 0 ? qint8(elements[node.record].kind) : qint8(0);
    }
}

SchemaEvaluation evaluateSchema(const QList<BalanceRow> &rows, const QList<SchemaElement> &elements, int decimals)
{
    SchemaEvaluation evaluation;
    evaluation.evaluate(rows, elements, decimals);
    return evaluation;
}

} // namespace balances
