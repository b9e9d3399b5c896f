#include "balances/services/schemaevaluation.h"

#include "balances/services/amounttext.h"
#include "balances/services/schemaindex.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace balances {

namespace {

// Where an element of the list belongs: to another element (its position), to
// the sum node, or nowhere (its way up is broken).
constexpr int kSumNode = -1;
constexpr int kNowhere = -2;

// An element of the evaluation's list: an area made from a row, or a group.
struct Node
{
    int record = 0;        // its element record
    int row = -1;          // an area's row; -1 for a group
    int parent = kNowhere; // the element it belongs to, kSumNode or kNowhere
    QString name;          // a group's name as its first member names it
};

// The areas of the rows that have one, in the table's order; counts the others.
// A table holds few key numbers in many rows, mostly one after the other: each
// is sought once.
std::vector<Node> matchRows(const QList<BalanceRow> &rows, const SchemaIndex &schema, qint64 *undefined)
{
    std::vector<Node> nodes;
    nodes.reserve(size_t(rows.size()));
    QHash<QString, int> areaOfCode;
    const QString *previousCode = nullptr;
    int area = -1;
    for (int row = 0; row < rows.size(); ++row) {
        const QString &code = rows[row].code;
        if (!previousCode || code != *previousCode) {
            const auto known = areaOfCode.constFind(code);
            area = known != areaOfCode.cend() ? *known : *areaOfCode.insert(code, schema.areaFor(code));
            previousCode = &code;
        }
        if (area < 0)
            ++*undefined;
        else
            nodes.push_back({area, row, kNowhere, {}});
    }
    return nodes;
}

// Walks the list from its first element, elements appended during the walk in
// their turn, and gives each its parent: the sum node, or a group appended once,
// where the walk first meets it, named as the element that led to it names it.
// Returns the sum node's name as its first member names it.
QString appendGroups(std::vector<Node> &nodes, const SchemaIndex &schema, const QList<SchemaElement> &elements)
{
    std::vector<int> groupNode(size_t(elements.size()), -1);
    QString sumNodeName;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const int record = nodes[i].record;
        const int parent = schema.parentOf(record);
        if (parent < 0)
            continue;
        if (parent == schema.sumNode()) {
            if (sumNodeName.isNull())
                sumNodeName = elements[record].parentName;
            nodes[i].parent = kSumNode;
            continue;
        }
        int &group = groupNode[size_t(parent)];
        if (group < 0) {
            group = int(nodes.size());
            nodes.push_back({parent, -1, kNowhere, elements[record].parentName});
        }
        nodes[i].parent = group;
    }
    return sumNodeName;
}

// Which elements reach the sum node by their way up; a broken way or a cycle does not.
std::vector<bool> reachingSumNode(const std::vector<Node> &nodes)
{
    enum State : char { Unknown, OnPath, Yes, No };
    std::vector<State> state(nodes.size(), Unknown);
    std::vector<int> path;
    for (size_t start = 0; start < nodes.size(); ++start) {
        State result = Unknown;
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
                at = nodes[size_t(at)].parent;
            }
        }
        for (const int node : path)
            state[size_t(node)] = result;
        path.clear();
    }
    std::vector<bool> reaches(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i)
        reaches[i] = state[i] == Yes;
    return reaches;
}

// The members of every element that reaches the sum node, each element's in the
// reverse order of the list. Slots are the elements' positions; the sum node
// has the slot after the last.
class MemberLists
{
public:
    MemberLists(const std::vector<Node> &nodes, const std::vector<bool> &reaches)
        : mSumSlot(nodes.size()), mFirst(mSumSlot + 3, 0)
    {
        // Counted two places up, then placed one place up, so that mFirst[slot]
        // to mFirst[slot + 1] end up holding the members of slot.
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (reaches[i])
                ++mFirst[slotOf(nodes[i].parent) + 2];
        }
        for (size_t slot = 2; slot < mFirst.size(); ++slot)
            mFirst[slot] += mFirst[slot - 1];
        mMembers.resize(size_t(mFirst.back()));
        for (size_t i = nodes.size(); i-- > 0;) {
            if (reaches[i])
                mMembers[size_t(mFirst[slotOf(nodes[i].parent) + 1]++)] = int(i);
        }
    }

    // The slot of the sum node, and of an element's parent.
    size_t sumSlot() const { return mSumSlot; }
    size_t slotOf(int parent) const { return parent == kSumNode ? mSumSlot : size_t(parent); }

    // The members of a slot, in the tree's order.
    std::span<const int> of(size_t slot) const
    {
        return std::span<const int>(mMembers).subspan(size_t(mFirst[slot]), size_t(mFirst[slot + 1] - mFirst[slot]));
    }

private:
    size_t mSumSlot;
    std::vector<int> mFirst;
    std::vector<int> mMembers;
};

struct Visit
{
    size_t slot;
    int level;
};

// The tree depth first from the sum node: each element before its members.
std::vector<Visit> depthFirst(const MemberLists &members, size_t count)
{
    std::vector<Visit> order;
    order.reserve(count + 1);
    std::vector<Visit> stack{{members.sumSlot(), 1}};
    while (!stack.empty()) {
        const Visit visit = stack.back();
        stack.pop_back();
        order.push_back(visit);
        const std::span<const int> own = members.of(visit.slot);
        for (auto member = own.rbegin(); member != own.rend(); ++member)
            stack.push_back({size_t(*member), visit.level + 1});
    }
    return order;
}

// The line of an element, made in one allocation: the tree shows one per row.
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
    QString line = QString::number(rowsRead) + QStringLiteral(" Flächen vorhanden");
    if (rowsUndefined > 0)
        line += QStringLiteral(", ") + QString::number(rowsUndefined)
                + QStringLiteral(" Flächen nicht im Schema enthalten!");
    return line;
}

SchemaEvaluation evaluateSchema(const QList<BalanceRow> &rows, const QList<SchemaElement> &elements, int decimals)
{
    SchemaEvaluation result;
    result.rowsRead = rows.size();
    const SchemaIndex schema(elements);
    std::vector<Node> nodes = matchRows(rows, schema, &result.rowsUndefined);
    const qsizetype areaCount = qsizetype(nodes.size());
    const QString sumNodeName = appendGroups(nodes, schema, elements);
    const std::vector<bool> reaches = reachingSumNode(nodes);
    result.rowsUndefined += std::count(reaches.begin(), reaches.begin() + areaCount, false);

    const MemberLists members(nodes, reaches);
    const size_t sumSlot = members.sumSlot();
    if (members.of(sumSlot).empty())
        return result;
    const std::vector<Visit> order = depthFirst(members, nodes.size());

    // The entries are made in the order of the list, which is the table's for
    // the areas, and only then put in the tree's order: reading the rows in
    // the tree's order would jump through the whole table.
    std::vector<PrintEntry> entries(nodes.size() + 1);
    std::vector<qint64> value(nodes.size() + 1, 0);
    for (qsizetype i = 0; i < areaCount; ++i) {
        if (!reaches[size_t(i)])
            continue;
        const BalanceRow &row = rows[nodes[size_t(i)].row];
        value[size_t(i)] = row.amount;
        entries[size_t(i)] = {lineText(row.name, row.amount, decimals), row.name, 0,
                              elements[nodes[size_t(i)].record].kind, row.objectId};
    }
    // Sums: every member is added to its element after its own members.
    for (size_t k = order.size(); k-- > 1;) {
        const size_t slot = order[k].slot;
        qint64 &parentValue = value[members.slotOf(nodes[slot].parent)];
        parentValue = addAmounts(parentValue, value[slot]);
    }
    for (size_t i = size_t(areaCount); i < nodes.size(); ++i) {
        if (reaches[i])
            entries[i] = {lineText(nodes[i].name, value[i], decimals), nodes[i].name, 0, 0, {}};
    }
    entries[sumSlot] = {lineText(sumNodeName, value[sumSlot], decimals), sumNodeName, 0, 0, {}};

    result.printList.reserve(qsizetype(order.size()));
    for (const Visit &visit : order) {
        PrintEntry &entry = entries[visit.slot];
        entry.level = visit.level;
        result.printList.append(std::move(entry));
    }
    return result;
}

} // namespace balances
