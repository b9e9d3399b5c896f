#include "fakerecord.h"

#include "xbase/index/indexfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace xbase;

namespace {

const FakeRecord &fields()
{
    static const FakeRecord record({{"CODE_NR", {'C', 20, 0}, QString()}, {"OBJ_ID", {'C', 10, 0}, QString()}});
    return record;
}

std::unique_ptr<OrderKeys> order(const char *name, const char *key)
{
    TagInfo info;
    info.name = name;
    info.keyExpression = key;
    return std::make_unique<OrderKeys>(info, fields(), IndexFormat::Cdx);
}

std::vector<QString> names(const IndexFile &file)
{
    std::vector<QString> result;
    for (const auto &o : file.orders())
        result.push_back(o->info().name);
    return result;
}

// A tag created again under its name is replaced in place and keeps its position.
TEST(IndexFile, RecreatedTagKeepsItsPlace)
{
    QTemporaryDir dir;
    IndexFile file(dir.filePath("FL_A.CDX"), "FL_A.CDX", IndexFormat::Cdx);
    file.setOrder(order("CODE_NR", "UPPER(CODE_NR)"));
    file.setOrder(order("OBJ_ID", "UPPER(OBJ_ID)"));
    file.setOrder(order("code_nr", "CODE_NR"));
    EXPECT_EQ(names(file), (std::vector<QString>{"CODE_NR", "OBJ_ID"}));
    EXPECT_EQ(file.order("Code_Nr")->info().keyExpression, "CODE_NR");
    EXPECT_EQ(file.order("NONE"), nullptr);

    ASSERT_TRUE(file.save());
    EXPECT_FALSE(file.isDirty());
    const IndexContent catalogue = file.readCatalogue();
    ASSERT_EQ(catalogue.status, IndexContent::Ok);
    ASSERT_EQ(catalogue.tags.size(), 2u);
    EXPECT_EQ(catalogue.tags[0].info.name, "CODE_NR");
    EXPECT_EQ(catalogue.tags[0].info.keyExpression, "CODE_NR");
    EXPECT_EQ(catalogue.tags[1].info.name, "OBJ_ID");
}

// Two objects on one file stand for two processes: each notices the other's changes.
TEST(IndexFile, NoticesChangesOfAnotherProcess)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("T.CDX");
    IndexFile first(path, "T.CDX", IndexFormat::Cdx);
    first.setOrder(order("CODE_NR", "UPPER(CODE_NR)"));
    ASSERT_TRUE(first.save());

    IndexFile second(path, "T.CDX", IndexFormat::Cdx);
    second.acceptOutsideState();
    EXPECT_FALSE(second.changedOutside());
    EXPECT_FALSE(first.changedOutside());

    first.noteChange();
    EXPECT_TRUE(first.isDirty());
    EXPECT_FALSE(first.changedOutside());
    EXPECT_TRUE(second.changedOutside());
    second.acceptOutsideState();
    EXPECT_FALSE(second.changedOutside());

    // both counted from the same number: still noticed
    second.noteChange();
    EXPECT_TRUE(first.changedOutside());
    first.acceptOutsideState();

    // a file written anew, and one removed
    second.setOrder(order("OBJ_ID", "OBJ_ID"));
    ASSERT_TRUE(second.save());
    EXPECT_TRUE(first.changedOutside());
    first.acceptOutsideState();
    QFile::remove(path);
    EXPECT_TRUE(first.changedOutside());
    EXPECT_TRUE(second.changedOutside());
}

} // namespace
