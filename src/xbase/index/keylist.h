#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace xbase {

// The keys of one order in memory: fixed-length keys with their record numbers,
// sorted by key and, for equal keys, by record number. Blocks of a few hundred
// entries keep insert, delete and search at O(log n) plus a small block copy,
// and an append behind the last key costs almost nothing, so building from
// records in key order stays linear.
class KeyList
{
public:
    // How keys compare: by the traditional collation (text keys) or byte by byte
    // (binary number and date keys of CDX files).
    enum class Ordering { Collation, Bytes };

    // A place in the list; invalid past either end. Any insert or delete makes
    // positions stale: find the entry again by key and record number.
    struct Position
    {
        int block = -1;
        int offset = 0;
        bool isValid() const { return block >= 0; }
        bool operator==(const Position &) const = default;
    };

    explicit KeyList(int keyLength = 0, Ordering ordering = Ordering::Collation);

    // Length of every key in bytes.
    int keyLength() const { return mKeyLength; }

    // How keys compare.
    Ordering ordering() const { return mOrdering; }

    // Number of entries.
    qsizetype size() const { return mSize; }
    bool isEmpty() const { return mSize == 0; }

    // Removes every entry.
    void clear();

    // Adds an entry; a key of another length is padded with blanks or cut.
    void insert(QByteArrayView key, quint32 recNo);

    // Removes the entry of that key and record number; false when there is none.
    bool remove(QByteArrayView key, quint32 recNo);

    // Replaces the whole content by the entries (key i is keys[i*keyLength ..]), sorting them.
    void assign(const QByteArray &keys, const std::vector<quint32> &recNos);

    // First and last entry, and the neighbours of an entry.
    Position first() const;
    Position last() const;
    Position next(Position pos) const;
    Position previous(Position pos) const;

    // The first entry whose key, compared over the length of the prefix, is not
    // below the prefix: the partial seek. An empty prefix gives the first entry.
    Position lowerBound(QByteArrayView prefix) const;

    // The first entry after every key that begins with the prefix.
    Position upperBound(QByteArrayView prefix) const;

    // The first entry not below (key, recNo).
    Position lowerBound(QByteArrayView key, quint32 recNo) const;

    // The entry of exactly that key and record number; invalid when there is none.
    Position find(QByteArrayView key, quint32 recNo) const;

    // Key and record number at a valid position.
    QByteArrayView key(Position pos) const;
    quint32 recNo(Position pos) const;

    // Compares two keys (<0, 0, >0) over the shorter length, as the list orders them.
    int compareKeys(QByteArrayView a, QByteArrayView b) const;

    // All keys in order, one after the other, and the record numbers beside them.
    void exportTo(QByteArray &keys, std::vector<quint32> &recNos) const;

private:
    struct Block
    {
        QByteArray keys;
        std::vector<quint32> recNos;
        int count() const { return int(recNos.size()); }
    };

    QByteArray padded(QByteArrayView key) const;
    QByteArrayView blockKey(const Block &block, int offset) const;
    int compareEntry(const Block &block, int offset, QByteArrayView key, quint32 recNo) const;
    Position lowerBoundBy(auto &&isBelow) const;
    void splitBlock(int index);

    static constexpr int kBlockMax = 512;

    int mKeyLength = 0;
    Ordering mOrdering = Ordering::Collation;
    qsizetype mSize = 0;
    std::vector<Block> mBlocks;
};

} // namespace xbase
