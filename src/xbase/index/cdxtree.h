#pragma once

#include "xbase/index/cdxleaf.h"
#include "xbase/index/tagtree.h"

#include <array>
#include <unordered_map>

namespace xbase {

class PageFile;

// One tag of a compact compound index (.CDX) navigated and changed on its
// pages. The tag header holds the root; interior nodes hold, per child, the
// child's last key and record number and its offset; leaves hold the
// compressed entries. Decoded copies of the nodes walked are kept until the
// page cache moves on, so that stepping within a leaf costs no decoding.
// Changes split nodes that overflow into new pages at the end of the file and
// join neighbours that fit into one page; freed pages are left unreachable
// (a reindex compacts the file).
class CdxTree : public TagTree
{
public:
    CdxTree(PageFile &file, quint32 tagHeaderOffset, TagInfo info, KeyOrder order);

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
    // A node as decoded from its page.
    struct Node
    {
        quint32 offset = 0;
        quint16 attributes = 0;
        quint32 left = cdx::kNoPage;
        quint32 right = cdx::kNoPage;
        QByteArray keys; // full-length keys, one after the other
        std::vector<quint32> recNos;
        std::vector<quint32> children; // interior nodes only
        quint32 recMask = 0;           // leaves: the record mask of the page's packing
        bool padStored = false;        // leaves: the writer stored pad bytes rather than counting them
        // Leaves this tree wrote: the packing and where each entry's key bytes
        // begin on the page, so that a change encodes anew only from the
        // entry it touched on.
        cdx::LeafFormat written{};
        std::vector<quint16> keyEnds;

        bool isLeaf() const { return attributes & cdx::kLeafNode; }
        int count() const { return int(recNos.size()); }
    };

    using Path = std::vector<std::pair<quint32, int>>;

    void syncCache();
    quint32 root();
    const Node &node(quint32 offset);
    Node decode(quint32 offset);
    QByteArrayView keyOf(const Node &node, int i) const;

    // before(key, recNo) is true for an entry that lies before the place searched for.
    template <typename Before>
    Cursor descend(const Before &before);
    Cursor settle(Cursor cursor);
    bool descendEdge(Path &path, quint32 offset, bool toLast);
    void checkDepth(size_t passed) const;
    bool stepLeaf(Cursor &cursor, bool forward);

    void update(const Path &path, int level, Node node, bool shrunk, int changedAt);
    bool join(const Path &path, int level, const Node &node);
    bool shift(const Path &path, int level, const Node &node);
    std::vector<Node> split(const Node &node, int changedAt);
    bool fits(const Node &node, int from, int to) const;
    Node slice(const Node &node, int from, int to) const;
    static void append(Node &to, const Node &from);
    void setEntry(Node &parent, int slot, const Node &child) const;
    void eraseEntry(Node &node, int slot) const;
    void write(Node node);
    void writeEncoded(Node node, const char *page);
    bool encodeLeaf(Node &node, char *page, int changedAt = 0, int inserted = 0) const;
    void encodeInterior(const Node &node, char *page) const;
    void setSibling(quint32 offset, bool left, quint32 value);
    void setRoot(quint32 offset);
    void collapseRoot(const Node &root);

    PageFile &mFile;
    quint32 mHeaderOffset;
    TagInfo mInfo;
    KeyOrder mOrder;
    char mPad;
    quint64 mEpoch = 0;
    quint32 mRoot = cdx::kNoPage;
    std::unordered_map<quint32, Node> mNodes;
    std::array<const Node *, 2> mRecentNodes{}; // the nodes asked for last, in mNodes
};

} // namespace xbase
