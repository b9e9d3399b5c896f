#pragma once

#include "xbase/index/tagkeys.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <functional>

// What the readers and writers of the index file formats share: whole-file
// reads and atomic writes, where a header keeps its change counter, and the numbers of
// a page image.
namespace xbase::indexio {

// Largest index file we read; anything bigger is taken for damaged.
inline constexpr qint64 kMaxFileSize = qint64(1) << 30;

// The deepest way down a page tree in a file of that size: a sound tree is no
// deeper than it has pages, so a longer way meets a page twice, a cycle. The
// fan-out bounds nothing: with the longest CDX keys an interior page holds two
// entries, and a split leaves a node of one.
inline qint64 maxDepth(qint64 fileSize, int pageSize)
{
    return std::max<qint64>(fileSize / pageSize, 1);
}

// Thrown by a format's parser when the bytes do not add up; the reason is German.
struct Damage
{
    QString reason;
};

// Reads the whole file and hands its bytes to parse, which fills in the tags
// and throws Damage on a fault. The content is Missing when there is no file,
// Damaged (with the reason, no tags) when it cannot be read, is too big or the
// parser gave up, else Ok.
IndexContent readContent(const QString &hostPath,
                         const std::function<void(const QByteArray &bytes, IndexContent &content)> &parse);

// Writes a file atomically (temporary file, then rename). False with a reason.
bool writeFile(const QString &hostPath, const QByteArray &bytes, QString *reason);

// Sets the reason why the index file cannot be written (when asked for) and
// returns false, for a writer's early exits.
bool writeFailed(const QString &hostPath, const QString &why, QString *reason);

// How a change counter is stored in a header.
struct CounterField
{
    qint64 offset;
    int width;      // 2 or 4 bytes
    bool bigEndian;
};

// Text up to the first zero byte of a bounded area, decoded as Windows-1252.
QString zeroTerminated(const char *data, int maxLength);

// Little-endian numbers of a page image at a byte offset.
quint16 le16(const QByteArray &bytes, qint64 at);
quint32 le32(const QByteArray &bytes, qint64 at);
void putLe16(QByteArray &bytes, qint64 at, quint16 value);
void putLe32(QByteArray &bytes, qint64 at, quint32 value);

} // namespace xbase::indexio
