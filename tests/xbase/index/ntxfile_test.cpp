#include "indexfixtures.h"

#include "xbase/index/ntxfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace indexfixtures;
using xbase::IndexContent;
using xbase::NtxFile;
using xbase::TagKeys;

namespace {

TEST(NtxRead, ClipperFile)
{
    const IndexContent content = NtxFile::read(dataFile("dbd-xbase/ntx-char.ntx"));
    ASSERT_EQ(content.status, IndexContent::Ok) << content.reason.toStdString();
    ASSERT_EQ(content.tags.size(), 1u);
    const TagKeys &tag = content.tags[0];
    EXPECT_EQ(tag.info.name, "ntx-char");
    EXPECT_EQ(tag.info.keyExpression, "ntx_char->v1");
    EXPECT_EQ(tag.info.keyLength, 78);
    EXPECT_EQ(content.changeCounter, 0x19u);
    EXPECT_EQ(tag.count(), 68);
    // byte order, equal keys in ascending record order
    std::vector<std::pair<QByteArray, quint32>> entries;
    for (qsizetype i = 0; i < tag.count(); ++i)
        entries.emplace_back(tag.key(i).toByteArray(), tag.recNos[size_t(i)]);
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
    std::vector<quint32> recs = tag.recNos;
    std::sort(recs.begin(), recs.end());
    EXPECT_EQ(std::unique(recs.begin(), recs.end()) - recs.begin(), 68);
}

TEST(NtxRead, HarbourFileWithSeveralLevels)
{
    const IndexContent content = NtxFile::read(dataFile("harbour/test1.ntx"));
    ASSERT_EQ(content.status, IndexContent::Ok) << content.reason.toStdString();
    const TagKeys &tag = content.tags[0];
    EXPECT_EQ(tag.info.keyExpression, "FIELD->LAST");
    EXPECT_EQ(tag.info.keyLength, 20);
    ASSERT_EQ(tag.count(), 500);
    const std::vector<QByteArray> keys = trimmedKeys(tag);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(std::vector<QByteArray>(keys.begin(), keys.begin() + 5),
              (std::vector<QByteArray>{"Abelson", "Acker", "Acker", "Acker", "Ackerman"}));
    EXPECT_EQ(std::vector<quint32>(tag.recNos.begin(), tag.recNos.begin() + 5),
              (std::vector<quint32>{183, 199, 366, 495, 328}));
    EXPECT_EQ(keys[498], "Zeal");
    EXPECT_EQ(tag.recNos[498], 109u);
    EXPECT_EQ(tag.recNos[499], 158u);
}

class NtxWriteTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return mDir.filePath(name); }
    QTemporaryDir mDir;
};

struct SizeCase
{
    int keys;
    int keyLength;
};

class NtxRoundTrip : public NtxWriteTest, public ::testing::WithParamInterface<SizeCase>
{
};

// From an empty tree to several levels; short and long keys.
TEST_P(NtxRoundTrip, ReadsBackWhatWasWritten)
{
    std::vector<QByteArray> keys;
    std::mt19937 random(5);
    for (int i = 0; i < GetParam().keys; ++i)
        keys.push_back(QByteArray::number(random() % 100000));
    TagKeys tag = textTag("ACADDWG", "UPPER(PROJEKT)+UPPER(NAME)", GetParam().keyLength, keys);
    QString error;
    ASSERT_TRUE(NtxFile::write(path("ACADDWG.NTX"), tag, 7, &error)) << error.toStdString();

    const IndexContent back = NtxFile::read(path("ACADDWG.NTX"));
    ASSERT_EQ(back.status, IndexContent::Ok) << back.reason.toStdString();
    EXPECT_EQ(back.changeCounter, 7u);
    EXPECT_EQ(back.tags[0].info.name, "ACADDWG");
    EXPECT_EQ(back.tags[0].info.keyExpression, tag.info.keyExpression);
    EXPECT_EQ(back.tags[0].info.keyLength, tag.info.keyLength);
    EXPECT_EQ(back.tags[0].keys, tag.keys);
    EXPECT_EQ(back.tags[0].recNos, tag.recNos);
}

INSTANTIATE_TEST_SUITE_P(Sizes, NtxRoundTrip,
                         ::testing::Values(SizeCase{0, 10}, SizeCase{1, 10}, SizeCase{32, 20}, SizeCase{33, 20},
                                           SizeCase{1000, 20}, SizeCase{20000, 20}, SizeCase{3000, 158},
                                           SizeCase{500, 250}));

TEST_F(NtxWriteTest, CounterIsWrittenAndReadBack)
{
    ASSERT_TRUE(NtxFile::write(path("A.NTX"), textTag("A", "NAME", 8, {"x"}), 1234));
    const IndexContent back = NtxFile::read(path("A.NTX"));
    EXPECT_EQ(back.changeCounter, 1234u);
    EXPECT_EQ(back.tags[0].count(), 1);
}

class NtxDamageTest : public NtxWriteTest, public ::testing::WithParamInterface<Damage>
{
};

TEST_P(NtxDamageTest, IsReportedDamaged)
{
    std::vector<QByteArray> keys;
    for (int i = 0; i < 100; ++i)
        keys.push_back(QByteArray::number(i));
    ASSERT_TRUE(NtxFile::write(path("D.NTX"), textTag("D", "NAME", 20, keys)));
    damageFile(path("D.NTX"), GetParam());

    const IndexContent content = NtxFile::read(path("D.NTX"));
    EXPECT_EQ(content.status, IndexContent::Damaged) << GetParam().what;
    EXPECT_TRUE(content.tags.empty());
}

// Our layout for 100 keys of 20 bytes: leaves at 1024, 2048, 3072, 4096, root after them.
INSTANTIATE_TEST_SUITE_P(
    Cases, NtxDamageTest,
    ::testing::Values(
        Damage{"empty", [](QByteArray &d) { d.clear(); }},
        Damage{"signature", [](QByteArray &d) { d[0] = 9; }},
        Damage{"root outside", [](QByteArray &d) { put32(d, 4, 0x7FFFFC00); }},
        Damage{"root is the header", [](QByteArray &d) { put32(d, 4, 0); }},
        Damage{"item size", [](QByteArray &d) { put16(d, 12, 7); }},
        Damage{"too many items", [](QByteArray &d) { put16(d, 18, 2000); }},
        Damage{"page count", [](QByteArray &d) { put16(d, 1024, 999); }},
        Damage{"item offset", [](QByteArray &d) { put16(d, 1024 + 2, 1020); }},
        Damage{"cycle", [](QByteArray &d) { put32(d, 1024 + 68, 1024); }},
        Damage{"truncated", [](QByteArray &d) { d.truncate(3000); }}),
    [](const ::testing::TestParamInfo<Damage> &info) { return std::to_string(info.index); });

TEST_F(NtxWriteTest, SurvivesRandomDamage)
{
    forEachRandomDamage(dataFile("harbour/test1.ntx"), path("F.NTX"), 300, [&] {
        EXPECT_NE(NtxFile::read(path("F.NTX")).status, IndexContent::Missing);
    });
}

} // namespace
