#include "xbase/dbtfile.h"

#include "xbase/xbaseerror.h"

#include <QtEndian>

namespace xbase {

namespace {

constexpr qint64 kIvBlockHeader = 8;
constexpr char kTerminator = 0x1A;
const QByteArray kIvMarker("\xFF\xFF\x08\x00", 4);

} // namespace

DbtFile::DbtFile(HostFile file, MemoFormat format)
    : MemoFile(std::move(file))
    , mFormat(format)
{
    if (mFile.size() < 4)
        damaged(QStringLiteral("Die Datei ist kürzer als ihr Kopf."));
    if (mFormat == MemoFormat::DbtIV) {
        uchar size[2] = {0, 0};
        mFile.read(20, reinterpret_cast<char *>(size), 2);
        const qint64 blockSize = qFromLittleEndian<quint16>(size);
        if (blockSize != 0) {
            if (blockSize < kIvBlockHeader)
                damaged(QStringLiteral("Die Blockgröße %1 ist ungültig.").arg(blockSize));
            mBlockSize = blockSize;
        }
    }
}

QByteArray DbtFile::emptyHeader(MemoFormat format)
{
    QByteArray header(kHeaderSize, '\0');
    auto *u = reinterpret_cast<uchar *>(header.data());
    qToLittleEndian<quint32>(1, u);
    if (format == MemoFormat::DbtIII)
        u[16] = 0x03;
    else
        qToLittleEndian<quint16>(quint16(kHeaderSize), u + 20);
    return header;
}

qint64 DbtFile::blockHeaderLength(qint64 offset) const
{
    if (mFormat != MemoFormat::DbtIV)
        return -1;
    char head[kIvBlockHeader];
    if (mFile.read(offset, head, kIvBlockHeader) != kIvBlockHeader || QByteArrayView(head, 4) != kIvMarker)
        return -1;
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(head + 4));
}

QByteArray DbtFile::readToTerminator(qint64 offset, bool *terminated) const
{
    QByteArray text;
    char chunk[512];
    for (;;) {
        const qint64 got = mFile.read(offset + text.size(), chunk, sizeof chunk);
        const qint64 end = QByteArrayView(chunk, got).indexOf(kTerminator);
        if (end >= 0) {
            text.append(chunk, end);
            *terminated = true;
            return text;
        }
        text.append(chunk, got);
        if (got < qint64(sizeof chunk)) {
            *terminated = false;
            return text;
        }
    }
}

QByteArray DbtFile::read(qint64 block) const
{
    if (block <= 0)
        return {};
    const qint64 offset = blockOffset(block, 1);
    if (offset < 0)
        damaged(QStringLiteral("Der Memo-Zeiger %1 zeigt hinter das Dateiende oder in den Kopf.").arg(block));
    const qint64 length = blockHeaderLength(offset);
    if (length < 0) {
        bool terminated = false;
        QByteArray text = readToTerminator(offset, &terminated);
        if (!terminated)
            damaged(QStringLiteral("Dem Memo in Block %1 fehlt das Endezeichen vor dem Dateiende.").arg(block));
        return text;
    }
    if (length < kIvBlockHeader || length > mFile.size() - offset)
        damaged(QStringLiteral("Die Länge %1 des Memos in Block %2 ist ungültig.").arg(length).arg(block));
    QByteArray data(length - kIvBlockHeader, Qt::Uninitialized);
    mFile.read(offset + kIvBlockHeader, data.data(), data.size());
    return data;
}

qint64 DbtFile::write(QByteArrayView data)
{
    requireWritable();
    if (data.isEmpty())
        return 0;
    QByteArray payload;
    if (mFormat == MemoFormat::DbtIV) {
        if (data.size() > qint64(std::numeric_limits<quint32>::max()) - kIvBlockHeader)
            raiseError(kv::GenCode::Data, QStringLiteral("Das Memo ist zu lang für die Memodatei %1.").arg(windowsName()),
                       windowsName());
        payload = kIvMarker;
        payload.resize(kIvBlockHeader);
        qToLittleEndian<quint32>(quint32(data.size() + kIvBlockHeader), reinterpret_cast<uchar *>(payload.data() + 4));
        payload.append(data.data(), data.size());
    } else {
        payload = data.toByteArray();
        payload.append(kTerminator).append(kTerminator);
    }
    const qint64 blocks = (payload.size() + mBlockSize - 1) / mBlockSize;
    payload.append(QByteArray(blocks * mBlockSize - payload.size(), '\0'));
    return appendBlocks(payload);
}

void DbtFile::storeNextFree(qint64 block)
{
    uchar bytes[4];
    qToLittleEndian<quint32>(quint32(block), bytes);
    mFile.write(0, reinterpret_cast<const char *>(bytes), 4);
}

} // namespace xbase
