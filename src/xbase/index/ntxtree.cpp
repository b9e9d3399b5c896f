#include "xbase/index/ntxtree.h"

#include "xbase/index/indexio.h"
#include "xbase/index/ntxfile.h"
#include "xbase/index/pagefile.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace xbase {

namespace {

using indexio::Damage;

constexpr int kPage = NtxFile::kPageSize;

// Decoded pages kept at most; the walk of a big tree drops them now and then.
constexpr size_t kMaxNodes = 1024;

quint16 at16(const char *bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes + at);
}

quint32 at32(const char *bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes + at);
}

} // namespace

NtxTree::NtxTree(PageFile &file, TagInfo info, KeyOrder order)
    : mFile(file), mInfo(std::move(info)), mOrder(order)
{
}

void NtxTree::prepare()
{
    // Decoded pages are used with no look at the file: make sure they still show it.
    if (!mFile.holdsExclusive() && !mFile.isCurrent())
        throw PageFile::StaleCache{};
    if (mFile.cacheEpoch() == mEpoch) {
        if (mNodes.size() > kMaxNodes)
            forgetNodes();
        return;
    }
    forgetNodes();
    if (mFile.pageSize() != kPage)
        throw Damage{QStringLiteral("falsche Seitengröße")};
    const NtxFile::Header header = NtxFile::parseHeader(mFile.page(0), mInfo.name);
    if (header.info.keyLength != mInfo.keyLength)
        throw Damage{QStringLiteral("Schlüssellänge passt nicht")};
    mRoot = header.root;
    mItemSize = header.itemSize;
    mMaxItems = header.maxItems;
    // A join must fit a page: two pages below the half and the key between them.
    mHalfPage = std::clamp(header.halfPage, 1, mMaxItems / 2);
    mEpoch = mFile.cacheEpoch();
}

NtxTree::Node NtxTree::decode(quint32 offset)
{
    if (offset < quint32(kPage))
        throw Damage{QStringLiteral("Seitenverweis %1 außerhalb der Datei").arg(offset)};
    const char *page = mFile.page(offset);
    const int count = at16(page, 0);
    if (count > mMaxItems)
        throw Damage{QStringLiteral("Seite %1 mit zu vielen Schlüsseln").arg(offset)};
    const int keySize = mInfo.keyLength;
    Node node;
    node.keys.resize(qsizetype(count) * keySize);
    node.recNos.resize(size_t(count));
    bool leaf = true;
    for (int i = 0; i <= count; ++i) {
        const int itemAt = at16(page, 2 + 2 * i);
        if (itemAt < 2 || itemAt + (i < count ? mItemSize : 4) > kPage)
            throw Damage{QStringLiteral("Eintrag außerhalb der Seite %1").arg(offset)};
        const quint32 child = at32(page, itemAt);
        if (i == 0) {
            leaf = child == 0;
            if (!leaf)
                node.children.reserve(size_t(count) + 1);
        } else if ((child == 0) != leaf) {
            throw Damage{QStringLiteral("Seite %1 mit fehlenden Verweisen").arg(offset)};
        }
        if (!leaf)
            node.children.push_back(child);
        if (i < count) {
            node.recNos[size_t(i)] = at32(page, itemAt + 4);
            std::memcpy(node.keys.data() + qsizetype(i) * keySize, page + itemAt + 8, size_t(keySize));
        }
    }
    return node;
}

const NtxTree::Node &NtxTree::node(quint32 offset)
{
    // A walk asks for the same page again and again; map nodes keep their place.
    if (mLastNode && mLastOffset == offset)
        return *mLastNode;
    auto it = mNodes.find(offset);
    if (it == mNodes.end())
        it = mNodes.emplace(offset, decode(offset)).first;
    mLastOffset = offset;
    mLastNode = &it->second;
    return *mLastNode;
}

void NtxTree::forgetNodes(std::optional<quint32> only)
{
    mLastNode = nullptr;
    if (only)
        mNodes.erase(*only);
    else
        mNodes.clear();
}

void NtxTree::store(quint32 offset, Node node)
{
    const int count = node.count();
    if (count > mMaxItems || (!node.isLeaf() && node.children.size() != size_t(count) + 1))
        throw Damage{QStringLiteral("Seite %1 passt nicht").arg(offset)};
    // The offset table in slot order, the items in key order: the writer's layout.
    char *page = mFile.writablePage(offset);
    std::memset(page, 0, kPage);
    const int tableSize = 2 + 2 * (mMaxItems + 1);
    qToLittleEndian<quint16>(quint16(count), page);
    for (int slot = 0; slot <= mMaxItems; ++slot)
        qToLittleEndian<quint16>(quint16(tableSize + slot * mItemSize), page + 2 + 2 * slot);
    const int keySize = mInfo.keyLength;
    for (int i = 0; i <= count; ++i) {
        char *item = page + tableSize + i * mItemSize;
        qToLittleEndian<quint32>(node.isLeaf() ? 0 : node.children[size_t(i)], item);
        if (i < count) {
            qToLittleEndian<quint32>(node.recNos[size_t(i)], item + 4);
            std::memcpy(item + 8, node.keys.constData() + qsizetype(i) * keySize, size_t(keySize));
        }
    }
    mNodes[offset] = std::move(node);
}

void NtxTree::setRoot(quint32 offset)
{
    qToLittleEndian<quint32>(offset, mFile.writablePage(0) + 4);
    mRoot = offset;
}

void NtxTree::push(Path &path, quint32 page, int slot) const
{
    // A way down longer than the file has pages meets a page twice: a cycle.
    if (qint64(path.size()) >= indexio::maxDepth(mFile.size(), kPage))
        throw Damage{QStringLiteral("Seiten verweisen im Kreis aufeinander")};
    path.emplace_back(page, slot);
}

QByteArrayView NtxTree::keyOf(const Node &node, int slot) const
{
    return QByteArrayView(node.keys.constData() + qsizetype(slot) * mInfo.keyLength, mInfo.keyLength);
}

QByteArray NtxTree::fullKey(QByteArrayView key) const
{
    QByteArray full = key.first(std::min<qsizetype>(key.size(), mInfo.keyLength)).toByteArray();
    if (full.size() < mInfo.keyLength)
        full.append(mInfo.keyLength - full.size(), ' ');
    return full;
}

void NtxTree::insertEntry(Node &node, int slot, QByteArrayView key, quint32 recNo) const
{
    node.keys.insert(qsizetype(slot) * mInfo.keyLength, key.data(), mInfo.keyLength);
    node.recNos.insert(node.recNos.begin() + slot, recNo);
}

void NtxTree::replaceEntry(Node &node, int slot, QByteArrayView key, quint32 recNo) const
{
    std::memcpy(node.keys.data() + qsizetype(slot) * mInfo.keyLength, key.data(), size_t(mInfo.keyLength));
    node.recNos[size_t(slot)] = recNo;
}

void NtxTree::eraseEntry(Node &node, int slot) const
{
    node.keys.remove(qsizetype(slot) * mInfo.keyLength, mInfo.keyLength);
    node.recNos.erase(node.recNos.begin() + slot);
}

bool NtxTree::descendFirst(Path &path, quint32 page)
{
    for (;;) {
        push(path, page, 0);
        const Node &n = node(page);
        if (n.isLeaf())
            return n.count() > 0 || ascendForward(path);
        page = n.children.front();
    }
}

bool NtxTree::descendLast(Path &path, quint32 page)
{
    for (;;) {
        push(path, page, 0);
        const Node &n = node(page);
        if (n.isLeaf()) {
            if (n.count() == 0)
                return ascendBackward(path);
            path.back().second = n.count() - 1;
            return true;
        }
        path.back().second = n.count();
        page = n.children.back();
    }
}

bool NtxTree::ascendForward(Path &path)
{
    path.pop_back();
    while (!path.empty()) {
        const auto [page, slot] = path.back();
        if (slot < node(page).count())
            return true;
        path.pop_back();
    }
    return false;
}

bool NtxTree::ascendBackward(Path &path)
{
    path.pop_back();
    while (!path.empty()) {
        if (path.back().second > 0) {
            --path.back().second;
            return true;
        }
        path.pop_back();
    }
    return false;
}

TagTree::Cursor NtxTree::first()
{
    prepare();
    Cursor cursor;
    if (!descendFirst(cursor.path, mRoot))
        cursor.path.clear();
    return cursor;
}

TagTree::Cursor NtxTree::last()
{
    prepare();
    Cursor cursor;
    if (!descendLast(cursor.path, mRoot))
        cursor.path.clear();
    return cursor;
}

template <typename AtOrBeyond>
TagTree::Cursor NtxTree::seek(const AtOrBeyond &atOrBeyond)
{
    prepare();
    Cursor cursor;
    quint32 page = mRoot;
    for (;;) {
        push(cursor.path, page, 0);
        const Node &n = node(page);
        int low = 0;
        int high = n.count();
        while (low < high) {
            const int middle = (low + high) / 2;
            if (atOrBeyond(n, middle))
                high = middle;
            else
                low = middle + 1;
        }
        cursor.path.back().second = low;
        if (n.isLeaf()) {
            // Past the leaf's last key: the entry above it on the path, if any.
            if (low == n.count() && !ascendForward(cursor.path))
                cursor.path.clear();
            return cursor;
        }
        page = n.children[size_t(low)];
    }
}

TagTree::Cursor NtxTree::lowerBound(QByteArrayView prefix)
{
    return seek([this, prefix](const Node &n, int slot) { return mOrder.compare(keyOf(n, slot), prefix) >= 0; });
}

TagTree::Cursor NtxTree::upperBound(QByteArrayView prefix)
{
    return seek([this, prefix](const Node &n, int slot) { return mOrder.compare(keyOf(n, slot), prefix) > 0; });
}

TagTree::Cursor NtxTree::lowerBound(QByteArrayView key, quint32 recNo)
{
    return seek([this, key, recNo](const Node &n, int slot) {
        return mOrder.compare(keyOf(n, slot), n.recNos[size_t(slot)], key, recNo) >= 0;
    });
}

TagTree::Cursor NtxTree::find(QByteArrayView key, quint32 recNo)
{
    const QByteArray full = fullKey(key);
    Cursor cursor = lowerBound(full, recNo);
    if (cursor.isValid() && this->recNo(cursor) == recNo && this->key(cursor) == full)
        return cursor;
    // Other programs may keep equal keys out of record order: look through them all.
    for (cursor = lowerBound(full); cursor.isValid() && mOrder.compare(this->key(cursor), full) == 0;
         next(cursor)) {
        if (this->recNo(cursor) == recNo && this->key(cursor) == full)
            return cursor;
    }
    return {};
}

const NtxTree::Node *NtxTree::entryNode(const Cursor &cursor)
{
    if (!cursor.isValid())
        return nullptr;
    prepare();
    const auto [page, slot] = cursor.path.back();
    const Node &n = node(page);
    return slot >= 0 && slot < n.count() ? &n : nullptr;
}

bool NtxTree::next(Cursor &cursor)
{
    const Node *n = entryNode(cursor);
    bool found = false;
    if (n) {
        const int slot = cursor.path.back().second;
        if (!n->isLeaf() || slot + 1 < n->count())
            cursor.path.back().second = slot + 1;
        if (n->isLeaf() && slot + 1 < n->count())
            return true;
        // Past the leaf's last key: up to the key above; past an inner key: down its right child.
        found = n->isLeaf() ? ascendForward(cursor.path) : descendFirst(cursor.path, n->children[size_t(slot) + 1]);
    }
    if (!found)
        cursor.path.clear();
    return found;
}

bool NtxTree::previous(Cursor &cursor)
{
    const Node *n = entryNode(cursor);
    bool found = false;
    if (n) {
        const int slot = cursor.path.back().second;
        if (n->isLeaf() && slot > 0) {
            cursor.path.back().second = slot - 1;
            return true;
        }
        // On an inner page: the child left of the key, its last entry, else the key before.
        found = n->isLeaf() ? ascendBackward(cursor.path) : descendLast(cursor.path, n->children[size_t(slot)]);
    }
    if (!found)
        cursor.path.clear();
    return found;
}

QByteArrayView NtxTree::key(const Cursor &cursor)
{
    const Node *n = entryNode(cursor);
    return n ? keyOf(*n, cursor.path.back().second) : QByteArrayView();
}

quint32 NtxTree::recNo(const Cursor &cursor)
{
    const Node *n = entryNode(cursor);
    return n ? n->recNos[size_t(cursor.path.back().second)] : 0;
}

void NtxTree::insert(QByteArrayView key, quint32 recNo)
{
    prepare();
    const QByteArray full = fullKey(key);
    // Down to the leaf where the entry belongs; new entries always start on a leaf.
    Path path;
    quint32 page = mRoot;
    for (;;) {
        push(path, page, 0);
        const Node &n = node(page);
        int low = 0;
        int high = n.count();
        while (low < high) {
            const int middle = (low + high) / 2;
            if (mOrder.compare(keyOf(n, middle), n.recNos[size_t(middle)], full, recNo) >= 0)
                high = middle;
            else
                low = middle + 1;
        }
        path.back().second = low;
        if (n.isLeaf())
            break;
        page = n.children[size_t(low)];
    }
    Node leaf = node(page);
    insertEntry(leaf, path.back().second, full, recNo);
    splitUp(path, std::move(leaf));
}

void NtxTree::splitUp(Path &path, Node changed)
{
    const int keySize = mInfo.keyLength;
    for (;;) {
        const quint32 page = path.back().first;
        if (changed.count() <= mMaxItems) {
            store(page, std::move(changed));
            return;
        }
        // The middle key goes up; the upper half moves to a new page at the end.
        const int middle = changed.count() / 2;
        const QByteArray upKey = changed.keys.mid(qsizetype(middle) * keySize, keySize);
        const quint32 upRecNo = changed.recNos[size_t(middle)];
        Node right;
        right.keys = changed.keys.mid(qsizetype(middle + 1) * keySize);
        right.recNos.assign(changed.recNos.begin() + middle + 1, changed.recNos.end());
        if (!changed.isLeaf()) {
            right.children.assign(changed.children.begin() + middle + 1, changed.children.end());
            changed.children.resize(size_t(middle) + 1);
        }
        changed.keys.truncate(qsizetype(middle) * keySize);
        changed.recNos.resize(size_t(middle));
        const quint32 rightPage = mFile.appendPage();
        store(page, std::move(changed));
        store(rightPage, std::move(right));

        path.pop_back();
        if (path.empty()) {
            Node root;
            insertEntry(root, 0, upKey, upRecNo);
            root.children = {page, rightPage};
            const quint32 rootPage = mFile.appendPage();
            store(rootPage, std::move(root));
            setRoot(rootPage);
            return;
        }
        const auto [parentPage, slot] = path.back();
        Node parent = node(parentPage);
        insertEntry(parent, slot, upKey, upRecNo);
        parent.children.insert(parent.children.begin() + slot + 1, rightPage);
        changed = std::move(parent);
    }
}

bool NtxTree::remove(QByteArrayView key, quint32 recNo)
{
    Cursor cursor = find(key, recNo);
    if (!cursor.isValid())
        return false;
    Path path = std::move(cursor.path);
    const auto [page, slot] = path.back();
    Node target = node(page);
    if (target.isLeaf()) {
        eraseEntry(target, slot);
        rebalanceUp(path, std::move(target));
        return true;
    }
    // A key of an inner page gives way to the one before it, which leaves its leaf.
    quint32 below = target.children[size_t(slot)];
    for (;;) {
        const Node &n = node(below);
        push(path, below, n.count());
        if (n.isLeaf())
            break;
        below = n.children.back();
    }
    Node leaf = node(below);
    if (leaf.count() == 0)
        throw Damage{QStringLiteral("leere Seite %1").arg(below)};
    const int lastSlot = leaf.count() - 1;
    replaceEntry(target, slot, keyOf(leaf, lastSlot), leaf.recNos.back());
    store(page, std::move(target));
    eraseEntry(leaf, lastSlot);
    rebalanceUp(path, std::move(leaf));
    return true;
}

void NtxTree::rebalanceUp(Path &path, Node changed)
{
    for (;;) {
        const quint32 page = path.back().first;
        path.pop_back();
        if (path.empty()) {
            // A root with no keys left but one child: the child becomes the root.
            if (changed.count() == 0 && !changed.isLeaf()) {
                forgetNodes(page);
                setRoot(changed.children.front());
            } else {
                store(page, std::move(changed));
            }
            return;
        }
        if (changed.count() >= mHalfPage) {
            store(page, std::move(changed));
            return;
        }
        const auto [parentPage, slot] = path.back();
        Node parent = node(parentPage);
        if (slot > parent.count() || parent.children[size_t(slot)] != page)
            throw Damage{QStringLiteral("Seite %1 passt nicht zu ihrer Elternseite").arg(page)};
        auto sibling = [&](int at) {
            Node n = node(parent.children[size_t(at)]);
            if (n.isLeaf() != changed.isLeaf())
                throw Damage{QStringLiteral("Seiten auf ungleicher Tiefe")};
            return n;
        };
        const bool hasLeft = slot > 0;
        const bool hasRight = slot < parent.count();
        if (!hasLeft && !hasRight) {
            // Nothing to lean on (only another program leaves an inner page without keys).
            store(page, std::move(changed));
            return;
        }

        if (hasLeft) {
            Node left = sibling(slot - 1);
            if (left.count() > mHalfPage) {
                // The key between comes down to the front, the left's last goes up.
                const int last = left.count() - 1;
                insertEntry(changed, 0, keyOf(parent, slot - 1), parent.recNos[size_t(slot) - 1]);
                replaceEntry(parent, slot - 1, keyOf(left, last), left.recNos.back());
                eraseEntry(left, last);
                if (!changed.isLeaf()) {
                    changed.children.insert(changed.children.begin(), left.children.back());
                    left.children.pop_back();
                }
                store(parent.children[size_t(slot) - 1], std::move(left));
                store(page, std::move(changed));
                store(parentPage, std::move(parent));
                return;
            }
        }
        if (hasRight) {
            Node right = sibling(slot + 1);
            if (right.count() > mHalfPage) {
                // The key between comes down to the end, the right's first goes up.
                insertEntry(changed, changed.count(), keyOf(parent, slot), parent.recNos[size_t(slot)]);
                replaceEntry(parent, slot, keyOf(right, 0), right.recNos.front());
                eraseEntry(right, 0);
                if (!changed.isLeaf()) {
                    changed.children.push_back(right.children.front());
                    right.children.erase(right.children.begin());
                }
                store(parent.children[size_t(slot) + 1], std::move(right));
                store(page, std::move(changed));
                store(parentPage, std::move(parent));
                return;
            }
        }

        // Join with a neighbour, the key between them coming down; the
        // emptied page is left unreachable.
        const int leftSlot = hasLeft ? slot - 1 : slot;
        Node neighbour = sibling(hasLeft ? slot - 1 : slot + 1);
        Node left = hasLeft ? std::move(neighbour) : std::move(changed);
        Node right = hasLeft ? std::move(changed) : std::move(neighbour);
        insertEntry(left, left.count(), keyOf(parent, leftSlot), parent.recNos[size_t(leftSlot)]);
        left.keys.append(right.keys);
        left.recNos.insert(left.recNos.end(), right.recNos.begin(), right.recNos.end());
        left.children.insert(left.children.end(), right.children.begin(), right.children.end());
        const quint32 leftPage = parent.children[size_t(leftSlot)];
        forgetNodes(parent.children[size_t(leftSlot) + 1]);
        store(leftPage, std::move(left));
        eraseEntry(parent, leftSlot);
        parent.children.erase(parent.children.begin() + leftSlot + 1);
        changed = std::move(parent);
    }
}

} // namespace xbase
