/*
 * Packs and unpacks the compressed leaf pages of compact compound indexes. leafFormat picks the
 * entry width from the key length and the largest record number. LeafEncoder writes entries upward
 * from the 24-byte header and key bytes downward from the page end until they would meet, and
 * finish writes the header that decodeLeaf later reads back. decodeLeaf takes masks and widths
 * from that header and checks them against the page size before using them. An encoder can resume
 * on a page at a known count and keyEnd, so callers re-encode only the entries after a change.
 */
#include "xbase/index/cdxleaf.h"

#include "xbase/index/indexio.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace xbase::cdx {

namespace {

// Smallest bit count, at least one, that holds value; e.g. 240 needs 8 bits, while 0 and 1 both
// need 1.
int bitsFor(quint64 value)
{
    int bits = 1;
    while (bits < 64 && (value >> bits) != 0)
        ++bits;
    return bits;
}

} // namespace

char padByte(char keyType)
{
    return keyType == 'C' || keyType == 'L' ? ' ' : '\0';
}

LeafFormat leafFormat(int keyLength, quint32 maxRecNo)
{
    LeafFormat f;
    f.countBits = bitsFor(quint64(keyLength));
    // Example: keyLength 10 and maxRecNo 1000 give countBits 4 and needed 10 + 8 = 18 bits, so
    // entryBytes is 3 and recBits 24 - 8 = 16, with recMask 0xFFFF.
    const int needed = bitsFor(maxRecNo) + 2 * f.countBits;
    f.entryBytes = (needed + 7) / 8;
    // Record numbers are quint32, so the record field never exceeds 32 bits even when wide entries
    // leave more room.
    f.recBits = std::min(f.entryBytes * 8 - 2 * f.countBits, 32);
    // The special case avoids shifting 1u by 32.
    f.recMask = f.recBits >= 32 ? 0xFFFFFFFFu : ((1u << f.recBits) - 1);
    return f;
}

void decodeLeaf(const char *page, quint32 offset, int keyLength, char pad, QByteArray &previous,
                QByteArray &keys, std::vector<quint32> &recNos, bool *padStored)
{
    const auto *p = reinterpret_cast<const uchar *>(page);
    const int count = qFromLittleEndian<quint16>(p + 2);
    const quint32 recMask = qFromLittleEndian<quint32>(p + 14);
    const quint8 dupMask = p[18];
    const quint8 trailMask = p[19];
    const int recBits = p[20];
    const int dupBits = p[21];
    const int entryBytes = p[23];
    // Rejects widths that would not fit the 64-bit packed value, fields wider than one entry, and
    // entry arrays that run past the page.
    if (entryBytes < 1 || entryBytes > 8 || recBits + dupBits + p[22] > entryBytes * 8
        || count * entryBytes > kPage - kLeafHeader)
        throw indexio::Damage{QStringLiteral("Blatt %1 mit unmöglichen Angaben").arg(offset)};

    keys.reserve(keys.size() + qsizetype(count) * keyLength);
    // Key bytes are stored from the page end downward; entriesEnd is the floor they may not cross.
    int keyEnd = kPage;
    const int entriesEnd = kLeafHeader + count * entryBytes;
    for (int i = 0; i < count; ++i) {
        quint64 packed = 0;
        const uchar *at = p + kLeafHeader + i * entryBytes;
        // Entries are little-endian and of variable width, so they are assembled byte by byte.
        for (int b = entryBytes - 1; b >= 0; --b)
            packed = (packed << 8) | at[b];
        const quint32 recNo = quint32(packed) & recMask;
        const int dup = int((packed >> recBits) & dupMask);
        const int trail = int((packed >> (recBits + dupBits)) & trailMask);
        const int stored = keyLength - dup - trail;
        // A dup longer than the previous key is impossible; with an empty previous, the first
        // entry cannot share bytes.
        if (stored < 0 || dup > previous.size() || keyEnd - stored < entriesEnd)
            throw indexio::Damage{QStringLiteral("Blatt %1 mit unmöglichem Schlüssel").arg(offset)};
        keyEnd -= stored;
        // A stored last byte equal to pad shows the writer stored pad bytes instead of counting
        // them as trail.
        if (padStored && trail == 0 && stored > 0 && page[keyEnd + stored - 1] == pad)
            *padStored = true;
        // previous becomes the full key: shared bytes kept, stored bytes copied, trail filled with
        // pad.
        previous.resize(keyLength);
        std::memcpy(previous.data() + dup, page + keyEnd, size_t(stored));
        std::memset(previous.data() + dup + stored, pad, size_t(trail));
        keys.append(previous);
        recNos.push_back(recNo);
    }
}

LeafEncoder::LeafEncoder(char *page, int keyLength, char pad, LeafFormat format)
    : mPage(page), mKeyLength(keyLength), mPad(pad), mFormat(format)
{
    std::memset(mPage, 0, kPage);
}

// Resumes after count entries; the entry end follows from count, and the previous key's trail is
// recomputed so the next add shares correctly.
LeafEncoder::LeafEncoder(char *page, int keyLength, char pad, LeafFormat format, int count, int keyEnd,
                         QByteArrayView previous)
    : mPage(page), mKeyLength(keyLength), mPad(pad), mFormat(format), mCount(count), mKeyEnd(keyEnd),
      mEntriesEnd(kLeafHeader + count * format.entryBytes), mPrevious(previous),
      mPreviousTrail(count > 0 ? trailOf(previous.data()) : 0)
{
}

int LeafEncoder::trailOf(const char *key) const
{
    int trail = 0;
    // With padStored the trail is always 0, so pad bytes are stored as key bytes.
    while (!mFormat.padStored && trail < mKeyLength && key[mKeyLength - 1 - trail] == mPad)
        ++trail;
    return trail;
}

bool LeafEncoder::add(QByteArrayView key, quint32 recNo)
{
    // Plain pointers: a page is encoded for every key inserted, and long keys are mostly pad.
    const char *bytes = key.data();
    const int trail = trailOf(bytes);
    // Shared bytes are bytes the key before stored or shared: its trailing
    // pad is neither, so a reader that rebuilds keys from stored bytes (as
    // FoxPro does) would find nothing there.
    int dup = 0;
    if (mCount > 0) {
        const char *previous = mPrevious.data();
        // Example: length 8, previous "AB" plus 6 blanks, key "ABC" plus 5 blanks: shareable is
        // min(3, 2) = 2, so dup 2, stored 1.
        const int shareable = std::min(mKeyLength - trail, mKeyLength - mPreviousTrail);
        while (dup < shareable && bytes[dup] == previous[dup])
            ++dup;
    }
    const int stored = mKeyLength - dup - trail;
    // Checked before any write, so a false return leaves the page as it was.
    if (mEntriesEnd + mFormat.entryBytes > mKeyEnd - stored)
        return false;
    mKeyEnd -= stored;
    std::copy_n(key.data() + dup, stored, mPage + mKeyEnd);
    // Layout: record number in the low bits, dup above it, trail above that, both counts countBits
    // wide.
    const quint64 packed = quint64(recNo & mFormat.recMask) | (quint64(dup) << mFormat.recBits)
                           | (quint64(trail) << (mFormat.recBits + mFormat.countBits));
    for (int b = 0; b < mFormat.entryBytes; ++b)
        mPage[mEntriesEnd + b] = char((packed >> (8 * b)) & 0xFF);
    mEntriesEnd += mFormat.entryBytes;
    // Only a view is kept, so the key's bytes must stay valid until the next add.
    mPrevious = key;
    mPreviousTrail = trail;
    ++mCount;
    return true;
}

bool LeafEncoder::addPacked(QByteArrayView entries, QByteArrayView keyBytes, QByteArrayView last)
{
    if (mEntriesEnd + entries.size() > mKeyEnd - keyBytes.size())
        return false;
    std::memcpy(mPage + mEntriesEnd, entries.data(), size_t(entries.size()));
    mEntriesEnd += int(entries.size());
    mKeyEnd -= int(keyBytes.size());
    std::memcpy(mPage + mKeyEnd, keyBytes.data(), size_t(keyBytes.size()));
    // The entry count follows from the byte length of the packed entries.
    mCount += int(entries.size()) / mFormat.entryBytes;
    mPrevious = last;
    mPreviousTrail = trailOf(last.data());
    return true;
}

void LeafEncoder::finish(quint16 attributes, quint32 left, quint32 right)
{
    // A page written on from where an earlier encoder stood holds old bytes between entries and keys.
    std::memset(mPage + mEntriesEnd, 0, size_t(mKeyEnd - mEntriesEnd));
    auto *p = reinterpret_cast<uchar *>(mPage);
    qToLittleEndian<quint16>(attributes, p);
    qToLittleEndian<quint16>(quint16(mCount), p + 2);
    qToLittleEndian<quint32>(left, p + 4);
    qToLittleEndian<quint32>(right, p + 8);
    // Free space between the entry array and the key bytes.
    qToLittleEndian<quint16>(quint16(mKeyEnd - mEntriesEnd), p + 12);
    qToLittleEndian<quint32>(mFormat.recMask, p + 14);
    // The dup and trail masks are both countBits wide, matching how add packs them.
    p[18] = uchar((1 << mFormat.countBits) - 1);
    p[19] = uchar((1 << mFormat.countBits) - 1);
    p[20] = uchar(mFormat.recBits);
    p[21] = uchar(mFormat.countBits);
    p[22] = uchar(mFormat.countBits);
    p[23] = uchar(mFormat.entryBytes);
}

} // namespace xbase::cdx
