#include "frame/update/downloadblocks.h"

namespace frame {

QList<QByteArray> DownloadBlocks::add(QByteArrayView chunk)
{
    mPending.append(chunk);
    QList<QByteArray> blocks;
    qsizetype taken = 0;
    for (; mPending.size() - taken >= kBlockSize; taken += kBlockSize)
        blocks.append(mPending.mid(taken, kBlockSize));
    mPending.remove(0, taken);
    return blocks;
}

QByteArray DownloadBlocks::finish()
{
    return std::exchange(mPending, {});
}

int downloadProgressMaximum(qint64 size)
{
    return int(size / DownloadBlocks::kBlockSize) + 2;
}

QString downloadStartStatus(const QString &name, qint64 size)
{
    return QStringLiteral("Download von Datei %1 (%2 Bytes)").arg(name).arg(size);
}

QString downloadStatus(const QString &name, qint64 total, qint64 size)
{
    return QStringLiteral("Download von Datei %1 (%2 von %3 Bytes)").arg(name).arg(total).arg(size);
}

} // namespace frame
