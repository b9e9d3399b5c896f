#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <vector>

// The page layout of compact compound index files (.CDX) that the whole-file
// reader and writer and the page tree share, and the codec of the compressed
// leaves: each entry packs record number, count of bytes taken over from the
// key before (dup) and count of trailing pad bytes (trail) into a few bytes;
// the remaining key bytes are stored from the end of the page down.
namespace xbase::cdx {

inline constexpr int kPage = 512;
inline constexpr int kHeaderSize = 2 * kPage; // header page and expression pool
inline constexpr int kLeafHeader = 24;
inline constexpr int kInteriorHeader = 12;
inline constexpr quint32 kNoPage = 0xFFFFFFFFu;

// Node attributes.
inline constexpr quint16 kRootNode = 0x01;
inline constexpr quint16 kLeafNode = 0x02;

// Bytes that pad a key: blanks for text and logical keys, zero bytes for binary ones.
char padByte(char keyType);

// How the entries of a leaf are packed.
struct LeafFormat
{
    int recBits, countBits, entryBytes;
    quint32 recMask;
    bool padStored = false; // pad bytes stored as key bytes, not counted (FoxPro 2 FOR tags)

    bool operator==(const LeafFormat &) const = default;
};

// The narrowest packing that holds record numbers up to maxRecNo.
LeafFormat leafFormat(int keyLength, quint32 maxRecNo);

// Decodes the entries of the leaf page at offset (for messages), appending
// full-length keys and record numbers. The first entry may take bytes over
// from previous (the last key before it), which then holds the last key
// decoded. padStored (when asked) tells whether the writer stored pad bytes
// instead of counting them. Throws indexio::Damage when the page does not add up.
void decodeLeaf(const char *page, quint32 offset, int keyLength, char pad, QByteArray &previous,
                QByteArray &keys, std::vector<quint32> &recNos, bool *padStored = nullptr);

// Fills one leaf page entry by entry.
class LeafEncoder
{
public:
    // The page must be kPage bytes; it is cleared.
    LeafEncoder(char *page, int keyLength, char pad, LeafFormat format);

    // Goes on after the first count entries, which the page holds as an
    // encoder of this format wrote them, their key bytes starting at keyEnd;
    // previous is the last of them. What follows them on the page is
    // written anew.
    LeafEncoder(char *page, int keyLength, char pad, LeafFormat format, int count, int keyEnd,
                QByteArrayView previous);

    // Adds an entry; false (page unchanged) when it does not fit.
    bool add(QByteArrayView key, quint32 recNo);

    // Adds entries packed in this format and the key bytes they store, as
    // they followed the key added last; last is the last of them. False
    // (page unchanged) when they do not fit.
    bool addPacked(QByteArrayView entries, QByteArrayView keyBytes, QByteArrayView last);

    // Writes the node header.
    void finish(quint16 attributes, quint32 left, quint32 right);

    int count() const { return mCount; }

    // Where the key bytes of the entries added so far begin.
    int keyEnd() const { return mKeyEnd; }

private:
    int trailOf(const char *key) const;

    char *mPage;
    int mKeyLength;
    char mPad;
    LeafFormat mFormat;
    int mCount = 0;
    int mKeyEnd = kPage;
    int mEntriesEnd = kLeafHeader;
    QByteArrayView mPrevious;
    int mPreviousTrail = 0;
};

} // namespace xbase::cdx
