#include "xbase/index/keylist.h"

#include "platform/text/collation.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace xbase {

namespace {

// Blocks made by assign() are filled to three quarters, so that inserts
// between their keys do not split them at once.
constexpr int kAssignFill = 384;

} // namespace

KeyList::KeyList(int keyLength, Ordering ordering)
    : mKeyLength(std::max(keyLength, 0)), mOrdering(ordering)
{
}

void KeyList::clear()
{
    mBlocks.clear();
    mSize = 0;
}

int KeyList::compareKeys(QByteArrayView a, QByteArrayView b) const
{
    const qsizetype n = std::min(a.size(), b.size());
    a = a.first(n);
    b = b.first(n);
    if (mOrdering == Ordering::Bytes)
        return n ? std::memcmp(a.data(), b.data(), size_t(n)) : 0;
    return kv::Collation::traditional().compare(a, b);
}

QByteArray KeyList::padded(QByteArrayView key) const
{
    QByteArray result = key.first(std::min<qsizetype>(key.size(), mKeyLength)).toByteArray();
    if (result.size() < mKeyLength)
        result.append(mKeyLength - result.size(), ' ');
    return result;
}

QByteArrayView KeyList::blockKey(const Block &block, int offset) const
{
    return QByteArrayView(block.keys.constData() + qsizetype(offset) * mKeyLength, mKeyLength);
}

int KeyList::compareEntry(const Block &block, int offset, QByteArrayView key, quint32 recNo) const
{
    const int d = compareKeys(blockKey(block, offset), key);
    if (d != 0)
        return d;
    const quint32 own = block.recNos[size_t(offset)];
    return own < recNo ? -1 : (own > recNo ? 1 : 0);
}

KeyList::Position KeyList::lowerBoundBy(auto &&isBelow) const
{
    // The first block whose last entry is not below the target holds the answer.
    auto blockIt = std::partition_point(mBlocks.begin(), mBlocks.end(), [&](const Block &block) {
        return isBelow(block, block.count() - 1);
    });
    if (blockIt == mBlocks.end())
        return {};
    const Block &block = *blockIt;
    int low = 0;
    int high = block.count() - 1;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (isBelow(block, mid))
            low = mid + 1;
        else
            high = mid;
    }
    return {int(blockIt - mBlocks.begin()), low};
}

KeyList::Position KeyList::lowerBound(QByteArrayView prefix) const
{
    const QByteArrayView target = prefix.first(std::min<qsizetype>(prefix.size(), mKeyLength));
    return lowerBoundBy([&](const Block &block, int offset) {
        return compareKeys(blockKey(block, offset), target) < 0;
    });
}

KeyList::Position KeyList::upperBound(QByteArrayView prefix) const
{
    const QByteArrayView target = prefix.first(std::min<qsizetype>(prefix.size(), mKeyLength));
    return lowerBoundBy([&](const Block &block, int offset) {
        return compareKeys(blockKey(block, offset), target) <= 0;
    });
}

KeyList::Position KeyList::lowerBound(QByteArrayView key, quint32 recNo) const
{
    const QByteArray full = padded(key);
    return lowerBoundBy([&](const Block &block, int offset) {
        return compareEntry(block, offset, full, recNo) < 0;
    });
}

KeyList::Position KeyList::find(QByteArrayView key, quint32 recNo) const
{
    const Position pos = lowerBound(key, recNo);
    if (!pos.isValid())
        return {};
    const Block &block = mBlocks[size_t(pos.block)];
    return compareEntry(block, pos.offset, padded(key), recNo) == 0 ? pos : Position{};
}

void KeyList::insert(QByteArrayView key, quint32 recNo)
{
    const QByteArray full = padded(key);
    if (mBlocks.empty())
        mBlocks.emplace_back();

    // Appending behind the last entry is the common case of a build in order.
    Block *target = &mBlocks.back();
    int blockIndex = int(mBlocks.size()) - 1;
    int offset = target->count();
    if (offset > 0 && compareEntry(*target, offset - 1, full, recNo) > 0) {
        const Position pos = lowerBound(full, recNo);
        blockIndex = pos.block;
        target = &mBlocks[size_t(blockIndex)];
        offset = pos.offset;
    }
    target->keys.insert(qsizetype(offset) * mKeyLength, full);
    target->recNos.insert(target->recNos.begin() + offset, recNo);
    ++mSize;
    if (target->count() > kBlockMax)
        splitBlock(blockIndex);
}

void KeyList::splitBlock(int index)
{
    Block &block = mBlocks[size_t(index)];
    const int half = block.count() / 2;
    Block upper;
    upper.keys = block.keys.mid(qsizetype(half) * mKeyLength);
    upper.recNos.assign(block.recNos.begin() + half, block.recNos.end());
    block.keys.truncate(qsizetype(half) * mKeyLength);
    block.recNos.resize(size_t(half));
    mBlocks.insert(mBlocks.begin() + index + 1, std::move(upper));
}

bool KeyList::remove(QByteArrayView key, quint32 recNo)
{
    const Position pos = find(key, recNo);
    if (!pos.isValid())
        return false;
    Block &block = mBlocks[size_t(pos.block)];
    block.keys.remove(qsizetype(pos.offset) * mKeyLength, mKeyLength);
    block.recNos.erase(block.recNos.begin() + pos.offset);
    --mSize;
    if (block.recNos.empty())
        mBlocks.erase(mBlocks.begin() + pos.block);
    return true;
}

void KeyList::assign(const QByteArray &keys, const std::vector<quint32> &recNos)
{
    clear();
    const size_t count = std::min(recNos.size(), size_t(mKeyLength ? keys.size() / mKeyLength : 0));
    std::vector<quint32> order(count);
    std::iota(order.begin(), order.end(), 0u);
    auto keyAt = [&](quint32 i) {
        return QByteArrayView(keys.constData() + qsizetype(i) * mKeyLength, mKeyLength);
    };
    std::stable_sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
        const int d = compareKeys(keyAt(a), keyAt(b));
        return d != 0 ? d < 0 : recNos[a] < recNos[b];
    });
    for (size_t i = 0; i < count; ++i) {
        if (mBlocks.empty() || mBlocks.back().count() >= kAssignFill) {
            mBlocks.emplace_back();
            mBlocks.back().keys.reserve(qsizetype(kAssignFill) * mKeyLength);
            mBlocks.back().recNos.reserve(kAssignFill);
        }
        Block &block = mBlocks.back();
        block.keys.append(keyAt(order[i]));
        block.recNos.push_back(recNos[order[i]]);
    }
    mSize = qsizetype(count);
}

KeyList::Position KeyList::first() const
{
    return mBlocks.empty() ? Position{} : Position{0, 0};
}

KeyList::Position KeyList::last() const
{
    if (mBlocks.empty())
        return {};
    return {int(mBlocks.size()) - 1, mBlocks.back().count() - 1};
}

KeyList::Position KeyList::next(Position pos) const
{
    if (!pos.isValid())
        return {};
    if (pos.offset + 1 < mBlocks[size_t(pos.block)].count())
        return {pos.block, pos.offset + 1};
    if (pos.block + 1 < int(mBlocks.size()))
        return {pos.block + 1, 0};
    return {};
}

KeyList::Position KeyList::previous(Position pos) const
{
    if (!pos.isValid())
        return {};
    if (pos.offset > 0)
        return {pos.block, pos.offset - 1};
    if (pos.block > 0)
        return {pos.block - 1, mBlocks[size_t(pos.block - 1)].count() - 1};
    return {};
}

QByteArrayView KeyList::key(Position pos) const
{
    return blockKey(mBlocks[size_t(pos.block)], pos.offset);
}

quint32 KeyList::recNo(Position pos) const
{
    return mBlocks[size_t(pos.block)].recNos[size_t(pos.offset)];
}

void KeyList::exportTo(QByteArray &keys, std::vector<quint32> &recNos) const
{
    keys.clear();
    keys.reserve(mSize * mKeyLength);
    recNos.clear();
    recNos.reserve(size_t(mSize));
    for (const Block &block : mBlocks) {
        keys.append(block.keys);
        recNos.insert(recNos.end(), block.recNos.begin(), block.recNos.end());
    }
}

} // namespace xbase
