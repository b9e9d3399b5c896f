#include "xbase/index/indexio.h"

#include "platform/text/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace xbase::indexio {

std::optional<QByteArray> readFile(const QString &hostPath, bool *missing, QString *reason)
{
    *missing = false;
    QFile file(hostPath);
    if (!QFileInfo::exists(hostPath)) {
        *missing = true;
        *reason = QStringLiteral("Die Indexdatei %1 fehlt.").arg(hostPath);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("Die Indexdatei %1 kann nicht gelesen werden.").arg(hostPath);
        return std::nullopt;
    }
    if (file.size() > kMaxFileSize) {
        *reason = QStringLiteral("Die Indexdatei %1 ist zu groß.").arg(hostPath);
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *reason = QStringLiteral("Die Indexdatei %1 kann nicht gelesen werden.").arg(hostPath);
        return std::nullopt;
    }
    return bytes;
}

bool writeFile(const QString &hostPath, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(hostPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (reason)
            *reason = QStringLiteral("Die Indexdatei %1 kann nicht geschrieben werden: %2")
                          .arg(hostPath, file.errorString());
        return false;
    }
    return true;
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

} // namespace xbase::indexio
