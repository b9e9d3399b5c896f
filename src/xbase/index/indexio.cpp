/*
 * Reads a whole index file into memory and hands the bytes to a format's parser. A missing file, a
 * failed read, a file over kMaxFileSize or a thrown Damage each becomes a status and a German
 * reason on the returned IndexContent. Writes go through QSaveFile, which replaces the target only
 * on commit. The remaining helpers decode bounded zero-terminated text and read or store
 * little-endian numbers in a page image.
 */
#include "xbase/index/indexio.h"

#include "platform/text/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

namespace xbase::indexio {

IndexContent readContent(const QString &hostPath,
                         const std::function<void(const QByteArray &bytes, IndexContent &content)> &parse)
{
    IndexContent content;
    if (!QFileInfo::exists(hostPath)) {
        content.status = IndexContent::Missing;
        content.reason = QStringLiteral("Die Indexdatei %1 fehlt.").arg(hostPath);
        return content;
    }
    // Damaged is set before any check, so each early return below reports it; only a parse that
    // returns without throwing sets Ok.
    content.status = IndexContent::Damaged;
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly)) {
        content.reason = QStringLiteral("Die Indexdatei %1 kann nicht gelesen werden.").arg(hostPath);
        return content;
    }
    // The size is checked before readAll, so a file over 1 GiB is never read in.
    if (file.size() > kMaxFileSize) {
        content.reason = QStringLiteral("Die Indexdatei %1 ist zu groß.").arg(hostPath);
        return content;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        content.reason = QStringLiteral("Die Indexdatei %1 kann nicht gelesen werden.").arg(hostPath);
        return content;
    }
    try {
        parse(bytes, content);
        content.status = IndexContent::Ok;
    } catch (const Damage &damage) {
        content.reason = QStringLiteral("Die Indexdatei %1 ist beschädigt: %2").arg(hostPath, damage.reason);
        // Tags the parser had already added are dropped, so Damaged content carries no tags.
        content.tags.clear();
    }
    return content;
}

bool writeFile(const QString &hostPath, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(hostPath);
    // If opening, a short write or the commit fails, the target file is left as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return writeFailed(hostPath, file.errorString(), reason);
    return true;
}

bool writeFailed(const QString &hostPath, const QString &why, QString *reason)
{
    if (reason)
        *reason = QStringLiteral("Die Indexdatei %1 kann nicht geschrieben werden: %2").arg(hostPath, why);
    return false;
}

QString zeroTerminated(const char *data, int maxLength)
{
    int length = 0;
    // Without a zero byte the whole area is taken, so a 10-byte field with no terminator yields
    // all 10 bytes.
    while (length < maxLength && data[length] != '\0')
        ++length;
    return kv::decode(QByteArrayView(data, length));
}

quint16 le16(const QByteArray &bytes, qint64 at)
{
    // The caller must keep the offset plus two bytes (four for the 32-bit forms) within the array.
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

void putLe16(QByteArray &bytes, qint64 at, quint16 value)
{
    qToLittleEndian<quint16>(value, bytes.data() + at);
}

void putLe32(QByteArray &bytes, qint64 at, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes.data() + at);
}

} // namespace xbase::indexio
