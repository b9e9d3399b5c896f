#include "encryptedzip.h"

#include "runprogram.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

QByteArray encryptedZip(const QList<QPair<QByteArray, QByteArray>> &entries)
{
    const QTemporaryDir folder;
    EXPECT_TRUE(folder.isValid());
    const QString archive = folder.filePath(QStringLiteral("encrypted.zip"));
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("-j"), QStringLiteral("-P"), QStringLiteral("geheim"),
                          archive};
    for (const auto &[name, content] : entries) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        arguments.append(file.fileName());
    }
    EXPECT_EQ(testsupport::runProgram(QStringLiteral("zip"), arguments).exitCode, 0);
    QFile result(archive);
    return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
}
