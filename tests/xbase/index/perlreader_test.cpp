/*
 * Writes a compound CDX file and an NTX file with our writers, then has Perl's XBase::Index read
 * them through perlIndexDump and checks that it sees the same tag names, keys and record numbers
 * in the same order. Each of our tags is turned by entries into the pairs the dump gives, so the
 * two compare directly.
 */
#include "indexfixtures.h"

#include "xbase/index/cdxfile.h"
#include "xbase/index/ntxfile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace indexfixtures;
using xbase::TagKeys;

namespace {

// Turns a tag into (key, record number) pairs in page order, with trailing blanks cut from each
// key, so it compares equal to a tag's list in the dump.
std::vector<std::pair<QByteArray, quint32>> entries(const TagKeys &tag)
{
    std::vector<std::pair<QByteArray, quint32>> result;
    for (qsizetype i = 0; i < tag.count(); ++i)
        result.emplace_back(withoutTrailingBlanks(tag.key(i).toByteArray()), tag.recNos[size_t(i)]);
    return result;
}

std::vector<QByteArray> balanceCodes(int count)
{
    std::vector<QByteArray> codes;
    // A fixed seed gives the same codes on every run.
    std::mt19937 random(3);
    // Each code is "1" and a number from 100 to 999, and every fourth one (i = 0, 4, 8, …) also
    // ends in "A", so 5000 codes fall on at most 1800 distinct keys and the trees must hold many
    // equal keys.
    for (int i = 0; i < count; ++i)
        codes.push_back("1" + QByteArray::number(random() % 900 + 100) + (i % 4 ? "" : "A"));
    return codes;
}

// The other program walks our B+ trees (leaves and interior pages) and sees our tags and key order.
TEST(PerlReader, ReadsOurCompoundIndex)
{
    QTemporaryDir dir;
    std::vector<TagKeys> tags;
    tags.push_back(textTag("CODE_NR", "UPPER(CODE_NR)", 20, balanceCodes(5000)));
    tags.push_back(textTag("OBJ_ID", "UPPER(OBJ_ID)", 10, {"1A3", "1A", "ZZ", "1A", "\xC4RGER", "AB"}));
    tags.push_back(textTag("LEER", "NAME", 12, {}));
    const QString file = dir.filePath("FL_PLAN1.CDX");
    ASSERT_TRUE(xbase::CdxFile::write(file, tags));

    const PerlIndexDump dump = perlIndexDump(file);
    // The tags were written as CODE_NR, OBJ_ID, LEER, but the dump is expected to list them sorted
    // by name.
    EXPECT_EQ(dump.tags, (QStringList{"CODE_NR", "LEER", "OBJ_ID"}));
    for (const TagKeys &tag : tags) {
        const auto it = dump.entries.find(tag.info.name);
        // A tag missing from the dump, such as the empty LEER if Perl leaves it out, compares as
        // an empty list instead of failing the lookup.
        const auto seen = it == dump.entries.end() ? decltype(it->second){} : it->second;
        EXPECT_EQ(seen, entries(tag)) << tag.info.name.toStdString();
        EXPECT_EQ(seen.size(), size_t(tag.count()));
    }
}

TEST(PerlReader, ReadsOurNtxFile)
{
    QTemporaryDir dir;
    const TagKeys tag = textTag("ACADDWG", "UPPER(PROJEKT)+UPPER(NAME)", 30, balanceCodes(3000));
    const QString file = dir.filePath("ACADDWG.NTX");
    ASSERT_TRUE(xbase::NtxFile::write(file, tag));

    const PerlIndexDump dump = perlIndexDump(file);
    // An NTX file holds one nameless tag, and the dump files it under the empty string.
    ASSERT_EQ(dump.entries.count(QString()), 1u);
    EXPECT_EQ(dump.entries.at(QString()), entries(tag));
}

} // namespace
