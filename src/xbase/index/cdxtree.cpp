#include "xbase/index/cdxtree.h"

#include "xbase/index/indexio.h"
#include "xbase/index/pagefile.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace xbase {

namespace {

using cdx::kHeaderSize;
using cdx::kInteriorHeader;
using cdx::kLeafNode;
using cdx::kNoPage;
using cdx::kPage;
using cdx::kRootNode;
using indexio::Damage;

// Decoded nodes kept at most; beyond that the copies are dropped at the next call.
constexpr size_t kMaxNodes = 4096;

quint16 le16At(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 le32At(const char *p) { return qFromLittleEndian<quint32>(p); }
quint32 be32At(const char *p) { return qFromBigEndian<quint32>(p); }

Damage damaged(const QString &what) { return Damage{what}; }

} // namespace

CdxTree::CdxTree(PageFile &file, quint32 tagHeaderOffset, TagInfo info, KeyOrder order)
    : mFile(file), mHeaderOffset(tagHeaderOffset), mInfo(std::move(info)), mOrder(order),
      mPad(cdx::padByte(mInfo.keyType)), mEpoch(file.cacheEpoch())
{
}

// ---- pages ----

void CdxTree::syncCache()
{
    if (mFile.cacheEpoch() != mEpoch || mNodes.size() > kMaxNodes) {
        mNodes.clear();
        mRecentNodes = {};
        mRoot = kNoPage;
        mEpoch = mFile.cacheEpoch();
    }
}

quint32 CdxTree::root()
{
    if (mRoot == kNoPage)
        mRoot = le32At(mFile.page(mHeaderOffset));
    return mRoot;
}

const CdxTree::Node &CdxTree::node(quint32 offset)
{
    // A walk asks for the same two leaves (where it is, where it looks ahead)
    // again and again; map nodes keep their place.
    for (const Node *recent : mRecentNodes) {
        if (recent && recent->offset == offset)
            return *recent;
    }
    auto it = mNodes.find(offset);
    if (it == mNodes.end())
        it = mNodes.emplace(offset, decode(offset)).first;
    mRecentNodes[1] = mRecentNodes[0];
    mRecentNodes[0] = &it->second;
    return it->second;
}

CdxTree::Node CdxTree::decode(quint32 offset)
{
    if (offset < quint32(kHeaderSize) || offset % kPage != 0)
        throw damaged(QStringLiteral("Seitenverweis %1 außerhalb der Datei").arg(offset));
    const char *page = mFile.page(offset);
    Node n;
    n.offset = offset;
    n.attributes = le16At(page);
    // Only the root and leaf bits count; other programs set further bits, kept as they are.
    n.left = le32At(page + 4);
    n.right = le32At(page + 8);
    const int count = le16At(page + 2);
    const int keyLength = mInfo.keyLength;
    if (n.isLeaf()) {
        n.recMask = le32At(page + 14);
        QByteArray previous;
        cdx::decodeLeaf(page, offset, keyLength, mPad, previous, n.keys, n.recNos, &n.padStored);
        return n;
    }
    const int entrySize = keyLength + 8;
    if (count * entrySize > kPage - kInteriorHeader)
        throw damaged(QStringLiteral("Knoten %1 mit zu vielen Schlüsseln").arg(offset));
    n.keys.reserve(qsizetype(count) * keyLength);
    for (int i = 0; i < count; ++i) {
        const char *entry = page + kInteriorHeader + i * entrySize;
        n.keys.append(entry, keyLength);
        n.recNos.push_back(be32At(entry + keyLength));
        n.children.push_back(be32At(entry + keyLength + 4));
    }
    return n;
}

QByteArrayView CdxTree::keyOf(const Node &n, int i) const
{
    return QByteArrayView(n.keys.constData() + qsizetype(i) * mInfo.keyLength, mInfo.keyLength);
}

// ---- navigation ----

// A way down that has passed as many nodes as the file has pages meets a page
// twice on the next step: the pages form a cycle.
void CdxTree::checkDepth(size_t passed) const
{
    if (qint64(passed) >= indexio::maxDepth(mFile.size(), kPage))
        throw damaged(QStringLiteral("Seiten verweisen im Kreis aufeinander"));
}

template <typename Before>
CdxTree::Cursor CdxTree::descend(const Before &before)
{
    Cursor cursor;
    cursor.path.reserve(4); // the depth of all but the largest trees, in one allocation
    quint32 offset = root();
    for (;;) {
        checkDepth(cursor.path.size());
        const Node &n = node(offset);
        int lo = 0, hi = n.count();
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (before(keyOf(n, mid), n.recNos[size_t(mid)]))
                lo = mid + 1;
            else
                hi = mid;
        }
        if (n.isLeaf()) {
            cursor.path.emplace_back(offset, lo);
            return cursor;
        }
        if (n.count() == 0)
            throw damaged(QStringLiteral("leerer Knoten %1").arg(offset));
        // Past every child's last entry: the place is at the end of the last child.
        const int slot = std::min(lo, n.count() - 1);
        cursor.path.emplace_back(offset, slot);
        offset = n.children[size_t(slot)];
    }
}

// A place at the end of a leaf moves on to the next entry.
CdxTree::Cursor CdxTree::settle(Cursor cursor)
{
    const auto &[offset, slot] = cursor.path.back();
    if (slot < node(offset).count())
        return cursor;
    stepLeaf(cursor, true);
    return cursor;
}

// Goes down from the node at offset to the first or last entry below it;
// false when the leaf reached is empty (its slot is then -1 or its count).
bool CdxTree::descendEdge(Path &path, quint32 offset, bool toLast)
{
    for (;;) {
        checkDepth(path.size());
        const Node &n = node(offset);
        if (n.isLeaf()) {
            path.emplace_back(offset, toLast ? n.count() - 1 : 0);
            return n.count() > 0;
        }
        if (n.count() == 0)
            throw damaged(QStringLiteral("leerer Knoten %1").arg(offset));
        const int slot = toLast ? n.count() - 1 : 0;
        path.emplace_back(offset, slot);
        offset = n.children[size_t(slot)];
    }
}

// Moves from the leaf at the end of the cursor's path to the neighbouring
// leaf with entries, through the parents; neighbours must name each other.
bool CdxTree::stepLeaf(Cursor &cursor, bool forward)
{
    for (;;) {
        const quint32 from = cursor.path.back().first;
        int level = int(cursor.path.size()) - 2;
        for (; level >= 0; --level) {
            const int slot = cursor.path[size_t(level)].second + (forward ? 1 : -1);
            if (slot >= 0 && slot < node(cursor.path[size_t(level)].first).count()) {
                cursor.path[size_t(level)].second = slot;
                break;
            }
        }
        if (level < 0) {
            cursor.path.clear();
            return false;
        }
        cursor.path.resize(size_t(level) + 1);
        const auto &[parent, slot] = cursor.path.back();
        const bool hasEntries = descendEdge(cursor.path, node(parent).children[size_t(slot)], !forward);
        const quint32 to = cursor.path.back().first;
        const Node &a = node(forward ? from : to);
        const quint32 aOffset = a.offset, aRight = a.right;
        const Node &b = node(forward ? to : from);
        if (aRight != b.offset || b.left != aOffset)
            throw damaged(QStringLiteral("Nachbarverweise der Blätter %1 und %2 passen nicht").arg(aOffset).arg(b.offset));
        if (hasEntries)
            return true;
    }
}

TagTree::Cursor CdxTree::first()
{
    syncCache();
    Cursor cursor;
    if (!descendEdge(cursor.path, root(), false) && !stepLeaf(cursor, true))
        return {};
    return cursor;
}

TagTree::Cursor CdxTree::last()
{
    syncCache();
    Cursor cursor;
    if (!descendEdge(cursor.path, root(), true) && !stepLeaf(cursor, false))
        return {};
    return cursor;
}

TagTree::Cursor CdxTree::lowerBound(QByteArrayView prefix)
{
    syncCache();
    return settle(descend([&](QByteArrayView key, quint32) { return mOrder.compare(key, prefix) < 0; }));
}

TagTree::Cursor CdxTree::upperBound(QByteArrayView prefix)
{
    syncCache();
    return settle(descend([&](QByteArrayView key, quint32) { return mOrder.compare(key, prefix) <= 0; }));
}

TagTree::Cursor CdxTree::lowerBound(QByteArrayView key, quint32 recNo)
{
    syncCache();
    return settle(descend([&](QByteArrayView k, quint32 r) { return mOrder.compare(k, r, key, recNo) < 0; }));
}

TagTree::Cursor CdxTree::find(QByteArrayView key, quint32 recNo)
{
    Cursor cursor = lowerBound(key, recNo);
    if (cursor.isValid() && this->recNo(cursor) == recNo && this->key(cursor) == key)
        return cursor;
    // Files of other programs may keep equal keys out of record order: scan the run.
    for (cursor = lowerBound(key); cursor.isValid() && mOrder.compare(this->key(cursor), key) == 0;
         next(cursor)) {
        if (this->recNo(cursor) == recNo && this->key(cursor) == key)
            return cursor;
    }
    return {};
}

bool CdxTree::next(Cursor &cursor)
{
    if (!cursor.isValid())
        return false;
    syncCache();
    auto &[offset, slot] = cursor.path.back();
    if (slot + 1 < node(offset).count()) {
        ++slot;
        return true;
    }
    return stepLeaf(cursor, true);
}

bool CdxTree::previous(Cursor &cursor)
{
    if (!cursor.isValid())
        return false;
    syncCache();
    auto &[offset, slot] = cursor.path.back();
    if (slot > 0 && slot - 1 < node(offset).count()) {
        --slot;
        return true;
    }
    return stepLeaf(cursor, false);
}

QByteArrayView CdxTree::key(const Cursor &cursor)
{
    syncCache();
    const auto &[offset, slot] = cursor.path.back();
    const Node &n = node(offset);
    if (slot < 0 || slot >= n.count())
        throw damaged(QStringLiteral("Eintrag %1 fehlt auf Seite %2").arg(slot).arg(offset));
    return keyOf(n, slot);
}

quint32 CdxTree::recNo(const Cursor &cursor)
{
    syncCache();
    const auto &[offset, slot] = cursor.path.back();
    const Node &n = node(offset);
    if (slot < 0 || slot >= n.count())
        throw damaged(QStringLiteral("Eintrag %1 fehlt auf Seite %2").arg(slot).arg(offset));
    return n.recNos[size_t(slot)];
}

// ---- changes ----

void CdxTree::insert(QByteArrayView key, quint32 recNo)
{
    syncCache();
    const Cursor place =
        descend([&](QByteArrayView k, quint32 r) { return mOrder.compare(k, r, key, recNo) < 0; });
    const auto [offset, slot] = place.path.back();
    Node leaf = node(offset);
    leaf.keys.insert(qsizetype(slot) * mInfo.keyLength, key.first(std::min<qsizetype>(key.size(), mInfo.keyLength)));
    if (key.size() < mInfo.keyLength)
        leaf.keys.insert(qsizetype(slot) * mInfo.keyLength + key.size(), mInfo.keyLength - key.size(), mPad);
    leaf.recNos.insert(leaf.recNos.begin() + slot, recNo);
    update(place.path, int(place.path.size()) - 1, std::move(leaf), false, slot);
}

bool CdxTree::remove(QByteArrayView key, quint32 recNo)
{
    const Cursor found = find(key, recNo);
    if (!found.isValid())
        return false;
    const auto [offset, slot] = found.path.back();
    Node leaf = node(offset);
    eraseEntry(leaf, slot);
    update(found.path, int(found.path.size()) - 1, std::move(leaf), true, slot);
    return true;
}

// Stores the new content of the node at path[level], changed at entry
// changedAt: split when it overflows, joined with a neighbour when it shrank
// and fits with one, and the parent told of a changed last entry.
void CdxTree::update(const Path &path, int level, Node n, bool shrunk, int changedAt)
{
    const bool isRoot = level == 0;
    // A leaf is encoded once, onto a copy of its page: a change leaves the
    // entries before it as they are, and what fits is what gets written.
    char leafPage[kPage];
    if (n.isLeaf())
        std::memcpy(leafPage, mFile.page(n.offset), kPage);
    // On a leaf an update is one entry inserted or removed at changedAt.
    const bool fitsOnItsPage =
        n.isLeaf() ? encodeLeaf(n, leafPage, changedAt, shrunk ? -1 : 1) : fits(n, 0, n.count());
    // Stored by moving: the parent's check below reads the node back from the tree.
    const quint32 offset = n.offset;
    const auto store = [&] { n.isLeaf() ? writeEncoded(std::move(n), leafPage) : write(std::move(n)); };
    if (fitsOnItsPage) {
        if (isRoot) {
            if (!n.isLeaf() && n.count() == 0) {
                // Nothing left: the empty tag is a root leaf without keys.
                n.attributes = kRootNode | kLeafNode;
                n.children.clear();
                n.recMask = 0;
                write(n);
            } else if (!n.isLeaf() && n.count() == 1) {
                collapseRoot(n); // the old root page is left unreachable
            } else {
                store();
            }
            return;
        }
        if (shrunk && join(path, level, n))
            return;
        store();
        const Node &stored = node(offset);
        const auto &[parentOffset, slot] = path[size_t(level) - 1];
        const Node &parent = node(parentOffset);
        if (stored.count() > 0
            && (parent.recNos[size_t(slot)] != stored.recNos.back()
                || keyOf(parent, slot) != keyOf(stored, stored.count() - 1))) {
            Node changed = parent;
            setEntry(changed, slot, stored);
            update(path, level - 1, std::move(changed), false, slot);
        }
        return;
    }

    if (!isRoot && !n.isLeaf() && shift(path, level, n))
        return;
    std::vector<Node> pieces = split(n, changedAt);

    // Split: the first piece keeps the page, the others go to new pages at the end.
    const quint32 oldRight = n.right;
    for (size_t p = 1; p < pieces.size(); ++p)
        pieces[p].offset = mFile.appendPage();
    for (size_t p = 0; p < pieces.size(); ++p) {
        if (isRoot)
            pieces[p].attributes &= quint16(~kRootNode);
        if (p > 0)
            pieces[p].left = pieces[p - 1].offset;
        pieces[p].right = p + 1 < pieces.size() ? pieces[p + 1].offset : oldRight;
    }
    if (oldRight != kNoPage)
        setSibling(oldRight, true, pieces.back().offset);
    for (const Node &piece : pieces)
        write(piece);

    if (isRoot) {
        Node top;
        top.offset = mFile.appendPage();
        top.attributes = kRootNode;
        for (const Node &piece : pieces) {
            top.keys.append(keyOf(piece, piece.count() - 1));
            top.recNos.push_back(piece.recNos.back());
            top.children.push_back(piece.offset);
        }
        write(top);
        setRoot(top.offset);
        return;
    }
    const auto &[parentOffset, slot] = path[size_t(level) - 1];
    Node parent = node(parentOffset);
    eraseEntry(parent, slot);
    for (size_t p = 0; p < pieces.size(); ++p) {
        const int at = slot + int(p);
        parent.keys.insert(qsizetype(at) * mInfo.keyLength, keyOf(pieces[p], pieces[p].count() - 1));
        parent.recNos.insert(parent.recNos.begin() + at, pieces[p].recNos.back());
        parent.children.insert(parent.children.begin() + at, pieces[p].offset);
    }
    // The change in the parent lies between the first two pieces.
    update(path, level - 1, std::move(parent), false, slot + 1);
}

// Joins a node that shrank with a neighbour under the same parent when both
// fit into one page; an empty node leaves its parent. False when it stays.
bool CdxTree::join(const Path &path, int level, const Node &n)
{
    const auto &[parentOffset, slot] = path[size_t(level) - 1];
    Node parent = node(parentOffset);
    if (n.count() == 0) {
        if (n.left != kNoPage)
            setSibling(n.left, false, n.right);
        if (n.right != kNoPage)
            setSibling(n.right, true, n.left);
        eraseEntry(parent, slot);
        update(path, level - 1, std::move(parent), true, slot);
        return true;
    }
    for (const int other : {slot - 1, slot + 1}) {
        if (other < 0 || other >= parent.count())
            continue;
        const Node &neighbour = node(parent.children[size_t(other)]);
        Node merged = other < slot ? neighbour : n;
        append(merged, other < slot ? n : neighbour);
        if (merged.count() > 0 && !fits(merged, 0, merged.count()))
            continue;
        const Node &later = other < slot ? n : neighbour;
        merged.right = later.right;
        const int kept = std::min(slot, other);
        if (merged.right != kNoPage)
            setSibling(merged.right, true, merged.offset);
        write(merged);
        eraseEntry(parent, kept + 1);
        setEntry(parent, kept, merged);
        update(path, level - 1, std::move(parent), true, kept);
        return true;
    }
    return false;
}

// Hands entries at the edge of an interior node that overflows to its
// neighbour under the same parent, when that has room: with long keys an
// interior page holds two entries, and a split leaves a node of one, so
// splits alone would make the tree nearly twice as deep as it need be.
// False when neither neighbour can take them.
bool CdxTree::shift(const Path &path, int level, const Node &n)
{
    const auto &[parentOffset, slot] = path[size_t(level) - 1];
    Node parent = node(parentOffset);
    const int count = n.count();
    for (const int other : {slot - 1, slot + 1}) {
        if (other < 0 || other >= parent.count())
            continue;
        const Node neighbour = node(parent.children[size_t(other)]);
        if (neighbour.isLeaf())
            continue;
        for (int moved = 1; moved < count; ++moved) {
            // The left neighbour takes the first entries, the right one the last.
            const bool toLeft = other < slot;
            const Node kept = toLeft ? slice(n, moved, count) : slice(n, 0, count - moved);
            Node taker = toLeft ? neighbour : slice(n, count - moved, count);
            if (toLeft) {
                append(taker, slice(n, 0, moved));
            } else {
                taker.offset = neighbour.offset;
                taker.attributes = neighbour.attributes;
                taker.left = neighbour.left;
                taker.right = neighbour.right;
                append(taker, neighbour);
            }
            if (!fits(taker, 0, taker.count()))
                break;
            if (!fits(kept, 0, kept.count()))
                continue;
            setEntry(parent, other, taker);
            setEntry(parent, slot, kept);
            write(taker);
            write(kept);
            update(path, level - 1, std::move(parent), false, slot);
            return true;
        }
    }
    return false;
}

// The node as it fits onto pages: itself, or pieces of about equal size.
std::vector<CdxTree::Node> CdxTree::split(const Node &n, int changedAt)
{
    const int count = n.count();
    if (fits(n, 0, count))
        return {n};
    // Two halves as near the middle as they fit; of two cuts equally near,
    // the one nearer the change. An interior page of long keys holds two
    // entries, so three split into one and two: the lone entry must be the
    // one where the inserts go on, else every further split there splits
    // the parents up to the root, and a run of inserts at one place leaves
    // a tree that grows a level with every leaf.
    std::vector<int> cuts;
    for (int at = 1; at < count; ++at)
        cuts.push_back(at);
    std::stable_sort(cuts.begin(), cuts.end(), [&](int a, int b) {
        const int fromMiddleA = std::abs(2 * a - count), fromMiddleB = std::abs(2 * b - count);
        if (fromMiddleA != fromMiddleB)
            return fromMiddleA < fromMiddleB;
        return std::abs(a - changedAt) < std::abs(b - changedAt);
    });
    for (const int at : cuts) {
        if (fits(n, 0, at) && fits(n, at, count))
            return {slice(n, 0, at), slice(n, at, count)};
    }
    // Else as many pieces as it takes, each filled up.
    std::vector<Node> pieces;
    int from = 0;
    while (from < count) {
        int to = from + 1;
        while (to < count && fits(n, from, to + 1))
            ++to;
        if (!fits(n, from, to))
            throw damaged(QStringLiteral("Schlüssel passt auf keine Seite"));
        pieces.push_back(slice(n, from, to));
        from = to;
    }
    return pieces;
}

bool CdxTree::fits(const Node &n, int from, int to) const
{
    if (!n.isLeaf())
        return (to - from) * (mInfo.keyLength + 8) <= kPage - kInteriorHeader;
    quint32 maxRecNo = std::max<quint32>(n.recMask, 1);
    for (int i = from; i < to; ++i)
        maxRecNo = std::max(maxRecNo, n.recNos[size_t(i)]);
    char scratch[kPage];
    cdx::LeafFormat format = cdx::leafFormat(mInfo.keyLength, maxRecNo);
    format.padStored = n.padStored;
    cdx::LeafEncoder encoder(scratch, mInfo.keyLength, mPad, format);
    for (int i = from; i < to; ++i) {
        if (!encoder.add(keyOf(n, i), n.recNos[size_t(i)]))
            return false;
    }
    return true;
}

CdxTree::Node CdxTree::slice(const Node &n, int from, int to) const
{
    Node piece;
    piece.offset = n.offset;
    piece.attributes = n.attributes;
    piece.left = n.left;
    piece.right = n.right;
    piece.recMask = n.recMask;
    piece.padStored = n.padStored;
    piece.keys = n.keys.mid(qsizetype(from) * mInfo.keyLength, qsizetype(to - from) * mInfo.keyLength);
    piece.recNos.assign(n.recNos.begin() + from, n.recNos.begin() + to);
    if (!n.isLeaf())
        piece.children.assign(n.children.begin() + from, n.children.begin() + to);
    return piece;
}

void CdxTree::append(Node &to, const Node &from)
{
    to.keys.append(from.keys);
    to.recNos.insert(to.recNos.end(), from.recNos.begin(), from.recNos.end());
    to.children.insert(to.children.end(), from.children.begin(), from.children.end());
    to.recMask = std::max(to.recMask, from.recMask);
    to.padStored = to.padStored || from.padStored;
}

// The parent's entry for a child: the child's last key and record number.
void CdxTree::setEntry(Node &parent, int slot, const Node &child) const
{
    const QByteArrayView last = keyOf(child, child.count() - 1);
    std::copy_n(last.data(), mInfo.keyLength, parent.keys.data() + qsizetype(slot) * mInfo.keyLength);
    parent.recNos[size_t(slot)] = child.recNos.back();
    parent.children[size_t(slot)] = child.offset;
}

void CdxTree::eraseEntry(Node &n, int slot) const
{
    n.keys.remove(qsizetype(slot) * mInfo.keyLength, mInfo.keyLength);
    n.recNos.erase(n.recNos.begin() + slot);
    if (!n.isLeaf())
        n.children.erase(n.children.begin() + slot);
}

void CdxTree::write(Node n)
{
    char *page = mFile.writablePage(n.offset);
    if (n.isLeaf()) {
        if (!encodeLeaf(n, page))
            throw damaged(QStringLiteral("Blatt %1 übervoll").arg(n.offset));
    } else {
        encodeInterior(n, page);
    }
    mNodes[n.offset] = std::move(n);
}

// Stores a leaf that encodeLeaf put onto a copy of its page.
void CdxTree::writeEncoded(Node n, const char *page)
{
    std::memcpy(mFile.writablePage(n.offset), page, kPage);
    mNodes[n.offset] = std::move(n);
}

// Encodes a leaf onto page; false when it does not fit. When the page holds
// the leaf as this tree last wrote it, in the packing the leaf needs now, and
// the leaf has since had one entry inserted (inserted 1) or removed (-1) at
// changedAt, only the entries next to the change are encoded: those before
// stay where they are, those after move over as they are packed.
bool CdxTree::encodeLeaf(Node &n, char *page, int changedAt, int inserted) const
{
    quint32 maxRecNo = std::max<quint32>(n.recMask, 1);
    for (quint32 r : n.recNos)
        maxRecNo = std::max(maxRecNo, r);
    cdx::LeafFormat format = cdx::leafFormat(mInfo.keyLength, maxRecNo);
    format.padStored = n.padStored;

    const int count = n.count();
    const int oldCount = int(n.keyEnds.size());
    const bool onPage = format == n.written && (inserted == 1 || inserted == -1) && count == oldCount + inserted
                        && changedAt >= 0 && changedAt <= std::min(count, oldCount);
    const int from = onPage ? changedAt : 0;
    // The new entries from from to tailFrom are encoded; the rest were the old entries from oldTailFrom on.
    const int tailFrom = onPage ? std::min(count, from + 1 + (inserted > 0 ? 1 : 0)) : count;
    const int oldTailFrom = tailFrom - inserted;
    const auto oldKeyEnd = [&](int i) { return i < 0 ? kPage : int(n.keyEnds[size_t(i)]); };

    char tail[kPage];
    QByteArrayView tailEntries, tailKeys;
    if (tailFrom < count) {
        const int entriesBytes = (oldCount - oldTailFrom) * format.entryBytes;
        const int keyBytes = oldKeyEnd(oldTailFrom - 1) - oldKeyEnd(oldCount - 1);
        std::memcpy(tail, page + cdx::kLeafHeader + oldTailFrom * format.entryBytes, size_t(entriesBytes));
        std::memcpy(tail + entriesBytes, page + oldKeyEnd(oldCount - 1), size_t(keyBytes));
        tailEntries = QByteArrayView(tail, entriesBytes);
        tailKeys = QByteArrayView(tail + entriesBytes, keyBytes);
    }

    cdx::LeafEncoder encoder = from > 0 ? cdx::LeafEncoder(page, mInfo.keyLength, mPad, format, from,
                                                           oldKeyEnd(from - 1), keyOf(n, from - 1))
                                        : cdx::LeafEncoder(page, mInfo.keyLength, mPad, format);
    std::vector<quint16> keyEnds(n.keyEnds.begin(), n.keyEnds.begin() + from);
    keyEnds.reserve(size_t(count));
    const auto fail = [&] {
        n.keyEnds.clear();
        n.written = {};
        return false;
    };
    for (int i = from; i < tailFrom; ++i) {
        if (!encoder.add(keyOf(n, i), n.recNos[size_t(i)]))
            return fail();
        keyEnds.push_back(quint16(encoder.keyEnd()));
    }
    if (tailFrom < count) {
        const int shift = encoder.keyEnd() - oldKeyEnd(oldTailFrom - 1);
        if (!encoder.addPacked(tailEntries, tailKeys, keyOf(n, count - 1)))
            return fail();
        for (int old = oldTailFrom; old < oldCount; ++old)
            keyEnds.push_back(quint16(oldKeyEnd(old) + shift));
    }
    encoder.finish(n.attributes, n.left, n.right);
    n.keyEnds = std::move(keyEnds);
    n.recMask = format.recMask;
    n.written = format;
    return true;
}

void CdxTree::encodeInterior(const Node &n, char *page) const
{
    std::memset(page, 0, kPage);
    auto *p = reinterpret_cast<uchar *>(page);
    qToLittleEndian<quint16>(n.attributes, p);
    qToLittleEndian<quint16>(quint16(n.count()), p + 2);
    qToLittleEndian<quint32>(n.left, p + 4);
    qToLittleEndian<quint32>(n.right, p + 8);
    const int entrySize = mInfo.keyLength + 8;
    for (int i = 0; i < n.count(); ++i) {
        uchar *entry = p + kInteriorHeader + i * entrySize;
        std::memcpy(entry, keyOf(n, i).data(), size_t(mInfo.keyLength));
        qToBigEndian<quint32>(n.recNos[size_t(i)], entry + mInfo.keyLength);
        qToBigEndian<quint32>(n.children[size_t(i)], entry + mInfo.keyLength + 4);
    }
}

// Changes one sibling pointer of a node in place.
void CdxTree::setSibling(quint32 offset, bool left, quint32 value)
{
    node(offset); // checks the page is a node
    char *page = mFile.writablePage(offset);
    qToLittleEndian<quint32>(value, page + (left ? 4 : 8));
    Node &cached = mNodes[offset];
    (left ? cached.left : cached.right) = value;
}

void CdxTree::setRoot(quint32 offset)
{
    qToLittleEndian<quint32>(offset, mFile.writablePage(mHeaderOffset));
    mRoot = offset;
}

// A root with a single child hands the root over to it.
void CdxTree::collapseRoot(const Node &top)
{
    quint32 offset = top.children.front();
    for (size_t depth = 1;; ++depth) {
        checkDepth(depth);
        const Node &child = node(offset);
        if (child.isLeaf() || child.count() != 1)
            break;
        offset = child.children.front();
    }
    Node newRoot = node(offset);
    newRoot.attributes |= kRootNode;
    newRoot.left = kNoPage;
    newRoot.right = kNoPage;
    write(std::move(newRoot));
    setRoot(offset);
}

} // namespace xbase
