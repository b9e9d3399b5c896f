#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace frame {

// Cuts a download, as its chunks arrive, into the blocks of 2500 bytes that
// the progress dialog counts: every full block as soon as it is complete, and
// at the end one short block of the rest (0 to 2499 bytes), so that a file of
// n bytes gives n / 2500 + 1 blocks.
class DownloadBlocks
{
public:
    static constexpr int kBlockSize = 2500;

    // Takes the next chunk; the full blocks it completes, in order.
    QList<QByteArray> add(QByteArrayView chunk);

    // The last, short block, once the transfer has ended.
    QByteArray finish();

private:
    QByteArray mPending;
};

// The upper end of the progress bar's range 1 .. size / 2500 + 2.
int downloadProgressMaximum(qint64 size);

// The status before the first block: "Download von Datei <name> (<size> Bytes)".
QString downloadStartStatus(const QString &name, qint64 size);

// The status after a block: "Download von Datei <name> (<total> von <size> Bytes)".
QString downloadStatus(const QString &name, qint64 total, qint64 size);

} // namespace frame
