#include "indexfixtures.h"

#include "xbase/index/cdxfile.h"
#include "xbase/index/pagefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace indexfixtures;
using xbase::CdxFile;
using xbase::PageFile;

namespace {

// Another process writes its header page with the moved counter first and
// its new pages a moment later. A page file that drops its cache in between
// (no lock) learns the counter, but where its own new pages go it learns only
// under the exclusive lock, and pages beyond the end it knew it reads under
// the shared one.
TEST(PageFile, NewPagesGoBehindThePagesAnotherWriterWasStillWriting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("A.CDX");
    ASSERT_TRUE(CdxFile::write(path, {textTag("NAME", "NAME", 10, {"a", "b"})}));
    PageFile file(path, CdxFile::kPageSize, CdxFile::kHeaderSize, CdxFile::counterField());
    ASSERT_TRUE(file.open(true));
    const qint64 end = file.size();

    QFile other(path);
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    QByteArray counter(4, '\0');
    qToBigEndian<quint32>(file.fileCounter() + 1, counter.data());
    ASSERT_TRUE(other.seek(CdxFile::counterField().offset));
    ASSERT_EQ(other.write(counter), 4);
    ASSERT_TRUE(other.flush());

    file.resync();
    EXPECT_TRUE(file.isCurrent());

    QByteArray pages(2 * CdxFile::kPageSize, '\0');
    pages[0] = 0x03; // a leaf that is its own root
    ASSERT_TRUE(other.seek(end));
    ASSERT_EQ(other.write(pages), pages.size());
    ASSERT_TRUE(other.flush());

    EXPECT_NO_THROW(file.page(quint32(end))) << "a page the other wrote";
    file.lockExclusive();
    EXPECT_EQ(file.appendPage(), quint32(end + 2 * CdxFile::kPageSize));
    file.discardChanges();
    file.unlock();
}

} // namespace
