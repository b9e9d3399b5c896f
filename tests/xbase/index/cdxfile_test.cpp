/*
 * Checks CdxFile against compound index files written by other programs, and against files it
 * writes itself. Foreign files are read in catalogue mode, which reads tag definitions only, and
 * in full mode, which also reads keys and record numbers. CdxWriteTest gives each test its own
 * temporary directory to write into. CdxDamageTest writes a small index whose byte layout is
 * known, corrupts it at chosen offsets, and expects a Damaged result with no tags.
 */
#include "indexfixtures.h"

#include "xbase/index/cdxfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

using namespace indexfixtures;
using xbase::CdxFile;
using xbase::IndexContent;
using xbase::TagKeys;

namespace {

// Keeps the reader's tag order, which the tests compare as creation order.
std::vector<QString> names(const IndexContent &content)
{
    std::vector<QString> result;
    for (const TagKeys &tag : content.tags)
        result.push_back(tag.info.name);
    return result;
}

// The FoxPro compound index of rooms.dbf: five tags, three with FOR clauses.
TEST(CdxRead, RoomsCatalogueInCreationOrder)
{
    // Catalogue mode reads the tag headers only, so every tag comes back with no keys.
    const IndexContent content = CdxFile::read(dataFile("dbd-xbase/rooms.cdx"), CdxFile::ReadMode::Catalogue);
    ASSERT_EQ(content.status, IndexContent::Ok) << content.reason.toStdString();
    // Creation order is the order of the tag headers; FILM was made again last.
    EXPECT_EQ(names(content), (std::vector<QString>{"ROOMNAME", "FACILITY", "AUDIO", "MAIN", "FILM"}));
    EXPECT_EQ(content.changeCounter, 11u);

    struct Expected
    {
        const char *tag, *key, *condition;
    };
    // The list is looked up by name, so its order need not match the file's.
    for (const Expected &e : {Expected{"ROOMNAME", "roomname", ""}, Expected{"FACILITY", "facility", ""},
                              Expected{"AUDIO", "roomname", "TRIM(UPPER(facility))==\"AUDIO\""},
                              Expected{"FILM", "roomname", "TRIM(UPPER(facility))==\"FILM\""},
                              Expected{"MAIN", "roomname", "TRIM(UPPER(facility))==\"MAIN\""}}) {
        const TagKeys &tag = tagNamed(content.tags, e.tag);
        EXPECT_EQ(tag.info.keyExpression, e.key) << e.tag;
        EXPECT_EQ(tag.info.condition, e.condition) << e.tag;
        EXPECT_EQ(tag.info.keyLength, 10) << e.tag;
        EXPECT_FALSE(tag.info.descending) << e.tag;
        EXPECT_EQ(tag.count(), 0) << "catalogue only";
    }
}

TEST(CdxRead, RoomsKeysInTheFilesOwnOrder)
{
    // The default mode also reads every key with its record number.
    const IndexContent content = CdxFile::read(dataFile("dbd-xbase/rooms.cdx"));
    ASSERT_EQ(content.status, IndexContent::Ok) << content.reason.toStdString();

    const TagKeys &rooms = tagNamed(content.tags, "ROOMNAME");
    ASSERT_EQ(rooms.count(), 42);
    const std::vector<QByteArray> keys = trimmedKeys(rooms);
    // plain byte order: upper case before lower case
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // Plain byte order puts the key that trims to empty first, then " None" (blank 0x20 before
    // letters), and "BAY 7" before "Bay  1" since 'A' (0x41) < 'a' (0x61).
    const std::vector<QByteArray> head(keys.begin(), keys.begin() + 7);
    EXPECT_EQ(head, (std::vector<QByteArray>{"", " None", "ADR-Foley", "AVID", "BAY 7", "Bay  1", "Bay  2"}));
    // recNos runs parallel to the keys: record 42 holds the empty key, record 1 holds " None", and
    // so on.
    EXPECT_EQ(std::vector<quint32>(rooms.recNos.begin(), rooms.recNos.begin() + 6),
              (std::vector<quint32>{42, 1, 23, 40, 41, 2}));
    EXPECT_EQ(keys.back(), "Transfer");

    // Equal keys come in record order: the Film rooms, then the 21 Main rooms.
    const TagKeys &facility = tagNamed(content.tags, "FACILITY");
    const std::vector<QByteArray> facilities = trimmedKeys(facility);
    // Index of the first "Film" key; the six records after it rise 29, 30, 31, 32, 36, 37, so
    // equal keys are ordered by record number.
    const auto film = std::find(facilities.begin(), facilities.end(), QByteArray("Film")) - facilities.begin();
    EXPECT_EQ(std::vector<quint32>(facility.recNos.begin() + film, facility.recNos.begin() + film + 6),
              (std::vector<quint32>{29, 30, 31, 32, 36, 37}));
    EXPECT_EQ(std::count(facilities.begin(), facilities.end(), QByteArray("Main")), 21);
    // Records 1 and 42 lead the FACILITY tag, in record order.
    EXPECT_EQ(facility.recNos[0], 1u);
    EXPECT_EQ(facility.recNos[1], 42u);

    // Filtered tags hold only the records their FOR clause accepts: 13 + 6 + 21 = 40 of the 42
    // records in ROOMNAME.
    EXPECT_EQ(tagNamed(content.tags, "AUDIO").count(), 13);
    EXPECT_EQ(tagNamed(content.tags, "FILM").count(), 6);
    EXPECT_EQ(tagNamed(content.tags, "MAIN").count(), 21);
}

// Visual FoxPro structural indexes with integer keys, one with interior pages.
TEST(CdxRead, VisualFoxProIndexes)
{
    const IndexContent contacts = CdxFile::read(dataFile("ruby-dbf/foxprodb/contacts.CDX"));
    ASSERT_EQ(contacts.status, IndexContent::Ok) << contacts.reason.toStdString();
    EXPECT_EQ(names(contacts), (std::vector<QString>{"CONTACT_ID", "TYPE_ID"}));
    EXPECT_EQ(tagNamed(contacts.tags, "TYPE_ID").info.keyExpression, "contact_type_id");
    EXPECT_EQ(tagNamed(contacts.tags, "CONTACT_ID").recNos, (std::vector<quint32>{1, 2, 3, 4, 5}));
    // The same five records as CONTACT_ID, reordered by contact_type_id.
    EXPECT_EQ(tagNamed(contacts.tags, "TYPE_ID").recNos, (std::vector<quint32>{2, 4, 5, 1, 3}));

    const IndexContent calls = CdxFile::read(dataFile("ruby-dbf/foxprodb/calls.CDX"));
    ASSERT_EQ(calls.status, IndexContent::Ok) << calls.reason.toStdString();
    // Record numbers 1 to 16 in order.
    std::vector<quint32> oneToSixteen(16);
    std::iota(oneToSixteen.begin(), oneToSixteen.end(), 1u);
    EXPECT_EQ(tagNamed(calls.tags, "CALL_ID").recNos, oneToSixteen);
    EXPECT_EQ(tagNamed(calls.tags, "CONTACT_ID").recNos, oneToSixteen);

    // The same reader handles this container of a database's index tags.
    const IndexContent container = CdxFile::read(dataFile("ruby-dbf/foxprodb/FOXPRO-DB-TEST.DCX"));
    ASSERT_EQ(container.status, IndexContent::Ok) << container.reason.toStdString();
    const TagKeys &objectName = tagNamed(container.tags, "OBJECTNAME");
    EXPECT_EQ(objectName.info.keyExpression, "STR(parentid)+objecttype+LOWER(objectname)");
    EXPECT_EQ(objectName.info.condition, ".NOT.DELETED()");
    EXPECT_EQ(objectName.info.keyLength, 148);
    ASSERT_EQ(objectName.count(), 56);
    // Records 52 and 54 have no entry among the 56 keys of this tag.
    EXPECT_EQ(std::count(objectName.recNos.begin(), objectName.recNos.end(), 52u), 0);
    EXPECT_EQ(std::count(objectName.recNos.begin(), objectName.recNos.end(), 54u), 0);
    const std::vector<QByteArray> keys = trimmedKeys(objectName);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(tagNamed(container.tags, "OBJECTTYPE").info.keyLength, 20);
    EXPECT_EQ(tagNamed(container.tags, "OBJECTTYPE").count(), 56);
}

// The temporary directory and all files in it are removed when the test ends.
class CdxWriteTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return mDir.filePath(name); }
    QTemporaryDir mDir;
};

// Enough keys for several leaves and interior levels; read back unchanged.
TEST_F(CdxWriteTest, RoundTripsTagsKeysAndFlags)
{
    std::vector<QByteArray> codes;
    // A fixed seed makes every run build the same keys. Values below 5000 repeat often among 30000
    // keys, and every third key gets " X": i = 0 gives "K<n> X", and i = 1 gives "K<n>".
    std::mt19937 random(17);
    for (int i = 0; i < 30000; ++i)
        codes.push_back("K" + QByteArray::number(random() % 5000) + (i % 3 ? "" : " X"));
    std::vector<TagKeys> tags;
    tags.push_back(textTag("CODE_NR", "UPPER(CODE_NR)", 20, codes));
    // Covers a duplicate "1A", an empty key, a non-ASCII key and a FOR clause. Unique is only a
    // flag here: the duplicate must come back, because the keys are compared whole.
    tags.push_back(textTag("OBJ_ID", "UPPER(OBJ_ID)", 10, {"1A", "1A3", "", "ÄB", "1A"}, "FLAECHE=1"));
    // A tag without keys at length 240, the largest accepted (241 is refused below).
    tags.push_back(textTag("LEER", "NAME", 240, {}));
    tags[1].info.descending = true;
    tags[1].info.unique = true;

    QString error;
    // 42 is the change counter stored in the header; the error text explains any failure.
    ASSERT_TRUE(CdxFile::write(path("T.CDX"), tags, 42, &error)) << error.toStdString();
    const IndexContent back = CdxFile::read(path("T.CDX"));
    ASSERT_EQ(back.status, IndexContent::Ok) << back.reason.toStdString();
    EXPECT_EQ(back.changeCounter, 42u);
    ASSERT_EQ(back.tags.size(), 3u);
    for (size_t t = 0; t < tags.size(); ++t) {
        EXPECT_EQ(back.tags[t].info.name, tags[t].info.name);
        EXPECT_EQ(back.tags[t].info.keyExpression, tags[t].info.keyExpression);
        EXPECT_EQ(back.tags[t].info.condition, tags[t].info.condition);
        EXPECT_EQ(back.tags[t].info.keyLength, tags[t].info.keyLength);
        EXPECT_EQ(back.tags[t].info.descending, tags[t].info.descending);
        EXPECT_EQ(back.tags[t].info.unique, tags[t].info.unique);
        EXPECT_EQ(back.tags[t].keys, tags[t].keys) << tags[t].info.name.toStdString();
        EXPECT_EQ(back.tags[t].recNos, tags[t].recNos);
    }

    // Catalogue mode reads the same counter from the header.
    EXPECT_EQ(CdxFile::read(path("T.CDX"), CdxFile::ReadMode::Catalogue).changeCounter, 42u);
}

TEST_F(CdxWriteTest, RefusesWhatTheFormatCannotHold)
{
    QString error;
    // Each call breaks one rule: key length 241, the tag name "A" twice, an eleven-character name.
    // None may leave a file behind.
    std::vector<TagKeys> tooLong{textTag("LANG", "X", 241, {})};
    EXPECT_FALSE(CdxFile::write(path("A.CDX"), tooLong, 0, &error));
    std::vector<TagKeys> twice{textTag("A", "X", 4, {}), textTag("A", "Y", 4, {})};
    EXPECT_FALSE(CdxFile::write(path("A.CDX"), twice, 0, &error));
    std::vector<TagKeys> longName{textTag("ELEVENCHARS", "X", 4, {})};
    EXPECT_FALSE(CdxFile::write(path("A.CDX"), longName, 0, &error));
    EXPECT_FALSE(QFile::exists(path("A.CDX")));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(CdxWriteTest, MissingFileIsMissing)
{
    // An absent file is reported as Missing, not as Damaged.
    const IndexContent content = CdxFile::read(path("NONE.CDX"));
    EXPECT_EQ(content.status, IndexContent::Missing);
}

// Index files from elsewhere are untrusted: damaged ones are reported, never crash or hang.
class CdxDamageTest : public CdxWriteTest, public ::testing::WithParamInterface<Damage>
{
};

TEST_P(CdxDamageTest, IsReportedDamaged)
{
    // Three short keys fit one leaf, which gives the fixed layout the damage cases below rely on.
    std::vector<TagKeys> tags{textTag("NAME", "NAME", 10, {"A", "B", "C"})};
    ASSERT_TRUE(CdxFile::write(path("D.CDX"), tags));
    damageFile(path("D.CDX"), GetParam());

    // A damaged file yields a reason containing "beschädigt" and no partial tags.
    const IndexContent content = CdxFile::read(path("D.CDX"));
    EXPECT_EQ(content.status, IndexContent::Damaged) << GetParam().what;
    EXPECT_TRUE(content.reason.contains("beschädigt")) << content.reason.toStdString();
    EXPECT_TRUE(content.tags.empty());
}

// File layout written by us: header 0-1023, tag header 1024-2047, its leaf at 2048,
// the directory leaf at 2560.
INSTANTIATE_TEST_SUITE_P(
    Cases, CdxDamageTest,
    ::testing::Values(
        Damage{"empty", [](QByteArray &d) { d.clear(); }},
        Damage{"truncated", [](QByteArray &d) { d.truncate(1500); }},
        Damage{"root outside", [](QByteArray &d) { put32(d, 0, 0x7FFFFE00); }},
        Damage{"root unaligned", [](QByteArray &d) { put32(d, 0, 2561); }},
        Damage{"tag header outside", [](QByteArray &d) {
            // the directory's only entry: 2 bytes packed record (offset) at 2560+24
            d[2560 + 24] = char(0xFF);
            // The bytes 0xFF 0x7F push the entry's packed tag header offset beyond the end of the
            // file.
            d[2560 + 25] = char(0x7F);
        }},
        Damage{"leaf count too big", [](QByteArray &d) { d[2048 + 2] = char(0xFF); }},
        Damage{"entry size too big", [](QByteArray &d) { d[2048 + 23] = 20; }},
        Damage{"key length zero", [](QByteArray &d) { d[1024 + 12] = 0; d[1024 + 13] = 0; }},
        Damage{"not compound", [](QByteArray &d) { d[14] = 0x20; }},
        Damage{"interior cycle", [](QByteArray &d) {
            // turn the tag's leaf into an interior node pointing at itself
            d[2048] = 1;
            // Node type 1 marks an interior node, and key count 1 gives it a single entry.
            d[2048 + 2] = 1;
            // The entry starts at 2048+12. After its 10-byte key and 4-byte record number comes a
            // big-endian child pointer: 00 00 08 00 = 2048, the node's own offset. The reader must
            // detect the loop instead of descending forever.
            d[2048 + 12 + 10 + 4] = 0;
            d[2048 + 12 + 10 + 5] = 0;
            d[2048 + 12 + 10 + 6] = 0x08;
            d[2048 + 12 + 10 + 7] = 0x00;
        }}),
    [](const ::testing::TestParamInfo<Damage> &info) { return std::to_string(info.index); });

// Random bytes over a real file: whatever comes out, reading ends without a crash.
TEST_F(CdxWriteTest, SurvivesRandomDamage)
{
    // 300 damaged copies of rooms.cdx. Each read must return, with any status but Missing, since
    // the file exists.
    forEachRandomDamage(dataFile("dbd-xbase/rooms.cdx"), path("F.CDX"), 300, [&] {
        const IndexContent content = CdxFile::read(path("F.CDX"));
        EXPECT_NE(content.status, IndexContent::Missing);
    });
}

} // namespace
