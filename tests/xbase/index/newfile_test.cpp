#include "xbase/index/newfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace xbase;

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

NewFile writeText(const QString &path, const QByteArray &text, QString *reason = nullptr)
{
    return writeNewFile(
        path,
        [&](const QString &temporary, QString *) {
            QFile file(temporary);
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        },
        reason);
}

// Of two writers of one new file the first makes it and the second finds it:
// nothing is replaced, and no temporary file stays behind.
TEST(NewFile, IsMadeOnceAndNeverReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("AUTOINC.DBF");
    EXPECT_EQ(writeText(path, "erster"), NewFile::Created);
    EXPECT_EQ(writeText(path, "zweiter"), NewFile::Exists);
    EXPECT_EQ(contentOf(path), "erster");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"AUTOINC.DBF"});

    // A writer that fails leaves nothing either.
    QString reason;
    EXPECT_EQ(writeNewFile(
                  dir.filePath("X.CDX"),
                  [](const QString &, QString *why) {
                      *why = QStringLiteral("voll");
                      return false;
                  },
                  &reason),
              NewFile::Failed);
    EXPECT_EQ(reason, QStringLiteral("voll"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"AUTOINC.DBF"});
    EXPECT_EQ(writeText(dir.filePath("FEHLT/X.CDX"), "x", &reason), NewFile::Failed);
    EXPECT_FALSE(reason.isEmpty());
}

} // namespace
