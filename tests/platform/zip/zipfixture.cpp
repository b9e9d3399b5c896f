#include "zipfixture.h"

#include <QDir>
#include <QFile>

QString ZipTest::put(const QString &name, const QByteArray &bytes) const
{
    prefix.writeFile(kFolder + name, bytes);
    return kFolder + name;
}

QByteArray ZipTest::bytesOf(const QString &path) const
{
    QFile file(prefix.host(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ZipTest::folderListing() const
{
    return QDir(prefix.host(kFolder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray ZipTest::sampleBytes(int repeat)
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    for (int i = 0; i < repeat; ++i)
        bytes.append(QByteArrayLiteral("Bebauungsplan Nr. 12 \"Am Hafen\" \xe4\xf6\xfc\xdf\r\n"));
    return bytes;
}
