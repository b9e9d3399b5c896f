#include "xbase/filemapping.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using xbase::FileMapping;

namespace {

// Reads through the mapping see later writes and a grown file; a file cut
// below the mapping (another process packed the table) makes the copy fail
// instead of killing the process with a bus error.
TEST(FileMapping, FollowsTheFileAndSurvivesItsShrinking)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("T.DBF");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(QByteArray(8192, 'a'));
    file.flush();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);

    FileMapping mapping;
    char bytes[4] = {};
    ASSERT_TRUE(mapping.copy(fd, 100, bytes, 4));
    EXPECT_EQ(QByteArray(bytes, 4), "aaaa");

    file.seek(100);
    file.write("bbbb");
    file.flush();
    ASSERT_TRUE(mapping.copy(fd, 100, bytes, 4));
    EXPECT_EQ(QByteArray(bytes, 4), "bbbb");

    file.seek(8192);
    file.write(QByteArray(8192, 'c'));
    file.flush();
    ASSERT_TRUE(mapping.copy(fd, 12000, bytes, 4));
    EXPECT_EQ(QByteArray(bytes, 4), "cccc");
    EXPECT_FALSE(mapping.copy(fd, 16380, bytes, 8)) << "beyond the end";

    ASSERT_TRUE(file.resize(100));
    EXPECT_FALSE(mapping.copy(fd, 12000, bytes, 4));
    EXPECT_TRUE(mapping.copy(fd, 10, bytes, 4)) << "what is left stays readable";
    ::close(fd);
}

} // namespace
