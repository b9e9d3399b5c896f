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
    content.status = IndexContent::Damaged;
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly)) {
        content.reason = QStringLiteral("Die Indexdatei %1 kann nicht gelesen werden.").arg(hostPath);
        return content;
    }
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
        content.tags.clear();
    }
    return content;
}

bool writeFile(const QString &hostPath, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(hostPath);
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

std::optional<quint32> readCounter(const QString &hostPath, const CounterField &field)
{
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(field.offset))
        return std::nullopt;
    const QByteArray bytes = file.read(field.width);
    if (bytes.size() != field.width)
        return std::nullopt;
    quint32 value = 0;
    for (int i = 0; i < field.width; ++i) {
        const int at = field.bigEndian ? i : field.width - 1 - i;
        value = (value << 8) | quint8(bytes[at]);
    }
    return value;
}

bool writeCounter(const QString &hostPath, const CounterField &field, quint32 value)
{
    QByteArray bytes(field.width, '\0');
    for (int i = 0; i < field.width; ++i) {
        const int at = field.bigEndian ? field.width - 1 - i : i;
        bytes[at] = char((value >> (8 * i)) & 0xFF);
    }
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadWrite) || file.size() < field.offset + field.width || !file.seek(field.offset))
        return false;
    return file.write(bytes) == bytes.size() && file.flush();
}

QString zeroTerminated(const char *data, int maxLength)
{
    int length = 0;
    while (length < maxLength && data[length] != '\0')
        ++length;
    return kv::decode(QByteArrayView(data, length));
}

quint16 le16(const QByteArray &bytes, qint64 at)
{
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
