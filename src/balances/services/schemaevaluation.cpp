#include "balances/services/schemaevaluation.h"

#include "balances/services/amounttext.h"

#include "platform/text/codepage.h"
#include "platform/text/collation.h"
#include "platform/text/lettercase.h"

#include <QByteArray>
#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <vector>

namespace balances {

namespace {

// Where an element of the list belongs: to another element (its index), to
// the sum node, or nowhere (its way up is broken).
constexpr int kSumNode = -1;
constexpr int kNowhere = -2;

// The width of CODE_NR in the element table's key.
constexpr qsizetype kCodeWidth = 10;

const QString kRoot = QStringLiteral("ROOT");

using KeyBytes = QVarLengthArray<char, 80>;

// Upper case as the keys hold it, in the key's Windows-1252 bytes.
void appendKeyBytes(KeyBytes &out, QStringView text)
{
    for (const QChar ch : text)
        out.append(kv::encodeChar(kv::upperChar(ch)));
}

// The element table's order "CODE" within one schema: the upper-case key
// number padded to ten characters, then the parent's name. Keys compare as the
// table layer sorts them, a shorter key as though padded with blanks.
struct AreaKey
{
    QByteArray key;
    int element = 0;
};

int weight(char byte)
{
    return kv::Collation::traditional().weight(static_cast<unsigned char>(byte));
}

char byteAt(QByteArrayView key, qsizetype i)
{
    return i < key.size() ? key[i] : ' ';
}

bool sortsBefore(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char x = byteAt(a, i);
        const char y = byteAt(b, i);
        if (x != y)
            return weight(x) < weight(y);
    }
    return false;
}

// The key sorts before every key that begins with the sought text.
bool sortsBeforePrefix(QByteArrayView key, QByteArrayView sought)
{
    for (qsizetype i = 0; i < sought.size(); ++i) {
        const char x = byteAt(key, i);
        if (x != sought[i])
            return weight(x) < weight(sought[i]);
    }
    return false;
}

bool beginsWith(QByteArrayView key, QByteArrayView sought)
{
    for (qsizetype i = 0; i < sought.size(); ++i) {
        if (byteAt(key, i) != sought[i])
            return false;
    }
    return true;
}

// The schema, indexed once: its areas in key order, and for every element the
// record of its parent (a group or the sum node), found by exact upper-case name.
class SchemaIndex
{
public:
    explicit SchemaIndex(const QList<SchemaElement> &elements)
    {
        for (int i = 0; i < elements.size() && mSumNode < 0; ++i) {
            if (kv::upper(elements[i].parentName) == kRoot)
                mSumNode = i;
        }
        // Only the sum node and groups can be parents; areas are leaves.
        QHash<QString, int> parents;
        if (mSumNode >= 0)
            parents.insert(kv::upper(elements[mSumNode].name), mSumNode);
        for (int i = 0; i < elements.size(); ++i) {
            const QString name = kv::upper(elements[i].name);
            if (elements[i].kind == 0 && !parents.contains(name))
                parents.insert(name, i);
        }
        mParentOf.reserve(elements.size());
        for (const SchemaElement &element : elements)
            mParentOf.push_back(parents.value(kv::upper(element.parentName), -1));

        for (int i = 0; i < elements.size(); ++i) {
            const SchemaElement &element = elements[i];
            if (element.kind != 1 || element.code.isEmpty())
                continue;
            KeyBytes key;
            appendKeyBytes(key, element.code);
            while (key.size() < kCodeWidth)
                key.append(' ');
            appendKeyBytes(key, element.parentName);
            mAreas.push_back({QByteArray(key.constData(), key.size()), i});
        }
        // Equal keys keep the order in which the elements were added.
        std::stable_sort(mAreas.begin(), mAreas.end(),
                         [](const AreaKey &a, const AreaKey &b) { return sortsBefore(a.key, b.key); });
    }

    // The area a row with this key number goes to: the first in key order whose
    // key begins with the upper-case key number; -1 for none.
    int areaFor(QStringView code) const
    {
        if (code.isEmpty())
            return -1;
        KeyBytes sought;
        appendKeyBytes(sought, code);
        const QByteArrayView view(sought.constData(), sought.size());
        const auto found = std::partition_point(mAreas.begin(), mAreas.end(), [&](const AreaKey &area) {
            return sortsBeforePrefix(area.key, view);
        });
        return found != mAreas.end() && beginsWith(found->key, view) ? found->element : -1;
    }

    // The record of an element's parent; -1 when no group or sum node has that name.
    int parentOf(int element) const { return mParentOf[size_t(element)]; }

    // The record of the sum node; -1 when the schema has none.
    int sumNode() const { return mSumNode; }

private:
    std::vector<AreaKey> mAreas;
    std::vector<int> mParentOf;
    int mSumNode = -1;
};

// An element of the evaluation's list: an area built from a row, or a group.
struct Node
{
    int record = 0;        // its element record
    int row = -1;          // an area's row; -1 for a group
    int parent = kNowhere; // the element it belongs to, kSumNode or kNowhere
    QString name;          // a group's name as its first member names it
};

// Which nodes reach the sum node by their way up; a broken way or a cycle does not.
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

QString lineText(const QString &name, qint64 units, int decimals)
{
    return name + QStringLiteral("    (") + amountText(units, decimals) + QStringLiteral(" m²)");
}

} // namespace

QString SchemaEvaluation::infoLine() const
{
    QString line = QString::number(rowsRead) + QStringLiteral(" Flächen vorhanden");
    if (rowsUndefined > 0)
        line += QStringLiteral(", ") + QString::number(rowsUndefined) + QStringLiteral(" Flächen nicht im Schema enthalten!");
    return line;
}

SchemaEvaluation evaluateSchema(const QList<BalanceRow> &rows, const QList<SchemaElement> &elements, int decimals)
{
    SchemaEvaluation result;
    result.rowsRead = rows.size();
    const SchemaIndex schema(elements);

    // The rows that have an area, in the table's order.
    std::vector<Node> nodes;
    nodes.reserve(size_t(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const int area = schema.areaFor(rows[row].code);
        if (area < 0)
            ++result.rowsUndefined;
        else
            nodes.push_back({area, row, kNowhere, {}});
    }

    // The groups, each appended once where the walk first meets it; elements
    // appended during the walk are walked in their turn.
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

    const std::vector<bool> reaches = reachingSumNode(nodes);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].row >= 0 && !reaches[i])
            ++result.rowsUndefined;
    }

    // Members of each element, in the reverse order of the list; the sum node
    // has the last slot. Counted two places up, then placed one place up, so
    // that firstMember[slot] to firstMember[slot + 1] hold the members of slot.
    const size_t sumSlot = nodes.size();
    const auto slotOf = [&](int parent) { return parent == kSumNode ? sumSlot : size_t(parent); };
    std::vector<int> firstMember(sumSlot + 3, 0);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (reaches[i])
            ++firstMember[slotOf(nodes[i].parent) + 2];
    }
    for (size_t slot = 2; slot < firstMember.size(); ++slot)
        firstMember[slot] += firstMember[slot - 1];
    std::vector<int> members(size_t(firstMember.back()));
    for (size_t i = nodes.size(); i-- > 0;) {
        if (reaches[i])
            members[size_t(firstMember[slotOf(nodes[i].parent) + 1]++)] = int(i);
    }
    if (firstMember[sumSlot] == firstMember[sumSlot + 1])
        return result;

    // Depth first from the sum node: each element before its members.
    struct Visit
    {
        size_t slot;
        int level;
    };
    std::vector<Visit> order;
    order.reserve(members.size() + 1);
    std::vector<Visit> stack{{sumSlot, 1}};
    while (!stack.empty()) {
        const Visit visit = stack.back();
        stack.pop_back();
        order.push_back(visit);
        for (int m = firstMember[visit.slot + 1]; m-- > firstMember[visit.slot];)
            stack.push_back({size_t(members[size_t(m)]), visit.level + 1});
    }

    // Sums: every member is added to its element after its own members.
    std::vector<qint64> value(nodes.size() + 1, 0);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].row >= 0)
            value[i] = rows[nodes[i].row].amount;
    }
    for (size_t k = order.size(); k-- > 1;) {
        const size_t slot = order[k].slot;
        qint64 &parentValue = value[slotOf(nodes[slot].parent)];
        parentValue = addAmounts(parentValue, value[slot]);
    }

    result.printList.reserve(qsizetype(order.size()));
    for (const Visit &visit : order) {
        PrintEntry entry;
        entry.level = visit.level;
        if (visit.slot == sumSlot) {
            entry.name = sumNodeName;
        } else if (const Node &node = nodes[visit.slot]; node.row >= 0) {
            const BalanceRow &row = rows[node.row];
            entry.name = row.name;
            entry.kind = elements[node.record].kind;
            entry.objectId = row.objectId;
        } else {
            entry.name = node.name;
        }
        entry.text = lineText(entry.name, value[visit.slot], decimals);
        result.printList.append(std::move(entry));
    }
    return result;
}

} // namespace balances
