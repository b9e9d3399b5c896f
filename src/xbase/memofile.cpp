#include "xbase/memofile.h"

#include "xbase/dbtfile.h"
#include "xbase/fptfile.h"
#include "xbase/lockmap.h"
#include "xbase/xbaseerror.h"

#include <QFileInfo>

namespace xbase {

std::unique_ptr<MemoFile> MemoFile::open(MemoFormat format, const QString &hostPath, const QString &windowsName)
{
    HostFile file;
    QString reason;
    const bool writable = QFileInfo(hostPath).isWritable();
    if (!file.open(hostPath, writable, windowsName, &reason))
        raiseError(kv::GenCode::Open,
                   QStringLiteral("Die Memodatei %1 lässt sich nicht öffnen: %2").arg(windowsName, reason), windowsName);
    switch (format) {
    case MemoFormat::Fpt:
        return std::make_unique<FptFile>(std::move(file));
    case MemoFormat::DbtIII:
    case MemoFormat::DbtIV:
        return std::make_unique<DbtFile>(std::move(file), format);
    case MemoFormat::None:
        break;
    }
    return {};
}

QByteArray MemoFile::emptyFile(MemoFormat format)
{
    switch (format) {
    case MemoFormat::Fpt:
        return FptFile::emptyHeader();
    case MemoFormat::DbtIII:
    case MemoFormat::DbtIV:
        return DbtFile::emptyHeader(format);
    case MemoFormat::None:
        break;
    }
    return {};
}

void MemoFile::damaged(const QString &why) const
{
    raiseError(kv::GenCode::Data, QStringLiteral("Die Memodatei %1 ist beschädigt: %2").arg(windowsName(), why),
               windowsName());
}

void MemoFile::requireWritable() const
{
    if (!mFile.isWritable())
        raiseError(kv::GenCode::Io, QStringLiteral("Die Memodatei %1 ist schreibgeschützt.").arg(windowsName()),
                   windowsName());
}

qint64 MemoFile::blockOffset(qint64 block, qint64 room) const
{
    const qint64 size = mFile.size();
    if (block <= 0 || block > size / mBlockSize)
        return -1;
    const qint64 offset = block * mBlockSize;
    return offset >= kHeaderSize && offset + room <= size ? offset : -1;
}

qint64 MemoFile::appendBlocks(const QByteArray &bytes)
{
    mFile.lockWaiting(lockmap::kHeaderByte, 1, true);
    qint64 block = 0;
    try {
        block = std::max((mFile.size() + mBlockSize - 1) / mBlockSize, firstDataBlock());
        mFile.write(block * mBlockSize, bytes.constData(), bytes.size());
        storeNextFree(block + (bytes.size() + mBlockSize - 1) / mBlockSize);
    } catch (...) {
        mFile.unlock(lockmap::kHeaderByte, 1);
        throw;
    }
    mFile.unlock(lockmap::kHeaderByte, 1);
    return block;
}

} // namespace xbase
