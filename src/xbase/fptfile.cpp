#include "xbase/fptfile.h"

#include "xbase/xbaseerror.h"

#include <QtEndian>

namespace xbase {

namespace {

constexpr qint64 kBlockHeader = 8;
constexpr quint32 kTextType = 1;

} // namespace

FptFile::FptFile(HostFile file)
    : MemoFile(std::move(file))
{
    if (mFile.size() < kHeaderSize)
        damaged(QStringLiteral("Die Datei ist kürzer als ihr Kopf (512 Bytes)."));
    uchar header[8];
    mFile.read(0, reinterpret_cast<char *>(header), sizeof header);
    mBlockSize = qFromBigEndian<quint16>(header + 6);
    if (mBlockSize == 0)
        damaged(QStringLiteral("Die Blockgröße ist 0."));
}

QByteArray FptFile::emptyHeader()
{
    QByteArray header(kHeaderSize, '\0');
    auto *u = reinterpret_cast<uchar *>(header.data());
    qToBigEndian<quint32>(quint32(kHeaderSize / kNewBlockSize), u);
    qToBigEndian<quint16>(quint16(kNewBlockSize), u + 6);
    return header;
}

QByteArray FptFile::read(qint64 block) const
{
    if (block <= 0)
        return {};
    const qint64 offset = blockOffset(block, kBlockHeader);
    if (offset < 0)
        damaged(QStringLiteral("Der Memo-Zeiger %1 zeigt hinter das Dateiende oder in den Dateikopf.").arg(block));
    const qint64 length = storedLength(block);
    if (length < 0)
        damaged(QStringLiteral("Das Memo in Block %1 reicht über das Dateiende.").arg(block));
    QByteArray data(length, Qt::Uninitialized);
    mFile.read(offset + kBlockHeader, data.data(), length);
    return data;
}

qint64 FptFile::write(QByteArrayView data)
{
    requireWritable();
    if (data.isEmpty())
        return 0;
    if (data.size() > qint64(std::numeric_limits<quint32>::max()) - kBlockHeader)
        raiseError(kv::GenCode::Data, QStringLiteral("Das Memo ist zu lang für die Memodatei %1.").arg(windowsName()),
                   windowsName());
    const qint64 span = (kBlockHeader + data.size() + mBlockSize - 1) / mBlockSize;
    QByteArray bytes(span * mBlockSize, '\0');
    auto *u = reinterpret_cast<uchar *>(bytes.data());
    qToBigEndian<quint32>(kTextType, u);
    qToBigEndian<quint32>(quint32(data.size()), u + 4);
    std::copy(data.begin(), data.end(), bytes.begin() + kBlockHeader);
    return appendBlocks(bytes);
}

qint64 FptFile::storedLength(qint64 block) const
{
    const qint64 offset = blockOffset(block, kBlockHeader);
    if (offset < 0)
        return -1;
    uchar head[kBlockHeader];
    mFile.read(offset, reinterpret_cast<char *>(head), kBlockHeader);
    const qint64 length = qFromBigEndian<quint32>(head + 4);
    return length <= mFile.size() - offset - kBlockHeader ? length : -1;
}

void FptFile::storeNextFree(qint64 block)
{
    uchar bytes[4];
    qToBigEndian<quint32>(quint32(block), bytes);
    mFile.write(0, reinterpret_cast<const char *>(bytes), 4);
}

} // namespace xbase
