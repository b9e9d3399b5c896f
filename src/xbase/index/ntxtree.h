#pragma once

#include "xbase/index/tagtree.h"

#include <QByteArray>

#include <optional>
#include <unordered_map>
#include <vector>

namespace xbase {

class PageFile;

// The order of a Clipper index file (.NTX), navigated and changed on its
// pages. The file is a B-tree whose inner pages hold keys too: item i of a
// page leads to the keys below key i, the item after the last key to the keys
// above it. A changed page is written back with its offset table in slot
// order, as our writer lays pages out, so that every reader finds its items.
class NtxTree : public TagTree
{
public:
    NtxTree(PageFile &file, TagInfo info, KeyOrder order);

    const TagInfo &info() const override { return mInfo; }
    const KeyOrder &order() const override { return mOrder; }

    Cursor first() override;
    Cursor last() override;
    Cursor lowerBound(QByteArrayView prefix) override;
    Cursor upperBound(QByteArrayView prefix) override;
    Cursor lowerBound(QByteArrayView key, quint32 recNo) override;
    Cursor find(QByteArrayView key, quint32 recNo) override;
    bool next(Cursor &cursor) override;
    bool previous(Cursor &cursor) override;
    QByteArrayView key(const Cursor &cursor) override;
    quint32 recNo(const Cursor &cursor) override;
    void insert(QByteArrayView key, quint32 recNo) override;
    bool remove(QByteArrayView key, quint32 recNo) override;

private:
    // A page decoded: its keys in order, and the pages left of each key and
    // right of the last (none on the lowest level).
    struct Node
    {
        QByteArray keys;
        std::vector<quint32> recNos;
        std::vector<quint32> children; // count + 1 entries, or none on a leaf

        int count() const { return int(recNos.size()); }
        bool isLeaf() const { return children.empty(); }
    };

    using Path = std::vector<std::pair<quint32, int>>;

    // Takes the header's shape and root again when the cache was dropped.
    void prepare();
    const Node &node(quint32 offset);

    // The page of the entry a cursor shows; none when it shows none.
    const Node *entryNode(const Cursor &cursor);
    Node decode(quint32 offset);
    void store(quint32 offset, Node node);
    void forgetNodes(std::optional<quint32> only = std::nullopt);
    void setRoot(quint32 offset);
    void push(Path &path, quint32 page, int slot) const;

    QByteArrayView keyOf(const Node &node, int slot) const;

    // The path to the first entry at or beyond the place where atOrBeyond
    // turns true (it must not turn false again in key order).
    template <typename AtOrBeyond>
    Cursor seek(const AtOrBeyond &atOrBeyond);

    // From a place on an inner page, down to the first (last) entry below it.
    bool descendFirst(Path &path, quint32 page);
    bool descendLast(Path &path, quint32 page);

    // From a finished child, up to the next (previous) entry.
    bool ascendForward(Path &path);
    bool ascendBackward(Path &path);

    // A key of the full key length: shorter ones padded with blanks.
    QByteArray fullKey(QByteArrayView key) const;

    // One entry of a node added, replaced or taken out (children apart).
    void insertEntry(Node &node, int slot, QByteArrayView key, quint32 recNo) const;
    void replaceEntry(Node &node, int slot, QByteArrayView key, quint32 recNo) const;
    void eraseEntry(Node &node, int slot) const;

    // A node that grew past a page: split and promote up the path.
    void splitUp(Path &path, Node node);

    // A node that lost an entry: borrow from or join with a neighbour, up the path.
    void rebalanceUp(Path &path, Node node);

    PageFile &mFile;
    TagInfo mInfo;
    KeyOrder mOrder;
    quint64 mEpoch = ~quint64(0);
    quint32 mRoot = 0;
    int mItemSize = 0;
    int mMaxItems = 0;
    int mHalfPage = 1;
    std::unordered_map<quint32, Node> mNodes;
    const Node *mLastNode = nullptr; // the node asked for last, in mNodes
    quint32 mLastOffset = 0;
};

} // namespace xbase
