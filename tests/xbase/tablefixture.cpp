#include "tablefixture.h"

#include <QFile>

namespace xbasetest {

QByteArray TableTest::fileBytes(const QString &windowsPath) const
{
    QFile file(prefix.host(windowsPath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TableTest::writeBytes(const QString &windowsPath, const QByteArray &bytes) const
{
    prefix.writeFile(windowsPath, bytes);
}

kv::Error errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const kv::Error &error) {
        return error;
    }
    ADD_FAILURE() << "no error raised";
    return {};
}

std::string hex(const QByteArray &bytes)
{
    return bytes.toHex(' ').toStdString();
}

} // namespace xbasetest
