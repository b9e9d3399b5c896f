// Memo values in FPT and DBT files: reuse of blocks, growth at the end, long
// texts and code pages.

#include "xbase/fielddef.h"

#include "tablefixture.h"

#include <QtEndian>

using namespace xbase;

namespace {

struct MemoCase
{
    MemoFormat format;
    const char *memoFile;
    qint64 headerBlocks; // blocks taken by the 512-byte header
    qint64 blockSize;
};

class Memos : public xbasetest::TableTest, public ::testing::WithParamInterface<MemoCase>
{
protected:
    void SetUp() override
    {
        createTable(QStringLiteral("MEMOS"), {{"NR", 'N', 3}, {"TEXT", 'M', 10}}, {GetParam().format});
        table.open(QStringLiteral("MEMOS"));
    }

    qint64 pointer() const { return table.rawValue(2).trimmed().toLongLong(); }

    qint64 memoFileSize() const { return fileBytes(QString::fromLatin1(GetParam().memoFile)).size(); }

    Table table;
};

TEST_P(Memos, ShorterTextReusesItsBlocksLongerTextMovesToTheEnd)
{
    const MemoCase &c = GetParam();
    table.append();
    table.setValue(u"TEXT", QString(3 * c.blockSize, u'a'));
    table.append();
    table.setValue(u"TEXT", QStringLiteral("zweiter"));
    table.goTop();
    const qint64 first = pointer();
    EXPECT_EQ(first, c.headerBlocks);
    const qint64 sizeBefore = memoFileSize();

    table.setValue(u"TEXT", QStringLiteral("kürzer"));
    table.save();
    EXPECT_EQ(pointer(), first) << "fits into the old blocks";
    EXPECT_EQ(memoFileSize(), sizeBefore);
    EXPECT_EQ(table.value(u"TEXT").toString(), QStringLiteral("kürzer"));

    const QString longer(5 * c.blockSize, u'ö');
    table.setValue(u"TEXT", longer);
    table.save();
    EXPECT_GT(pointer(), first) << "does not fit: goes to the end";
    EXPECT_EQ(memoFileSize() % c.blockSize, 0) << "blocks are padded";
    table.skip();
    EXPECT_EQ(table.value(u"TEXT").toString(), QStringLiteral("zweiter")) << "the neighbour is untouched";
    table.goTop();
    EXPECT_EQ(table.value(u"TEXT").toString(), longer);

    table.setValue(u"TEXT", QString());
    table.save();
    EXPECT_EQ(table.rawValue(2), QByteArray(10, ' ')) << "an empty memo has a blank pointer";
}

TEST_P(Memos, LongTextAndPendingReads)
{
    QString text;
    for (int i = 0; text.size() < 200000; ++i)
        text += QStringLiteral("Zeile %1: Grünfläche, Straßenbegleitgrün\r\n").arg(i);
    table.append();
    table.setValue(u"TEXT", text);
    EXPECT_EQ(table.value(u"TEXT").toString(), text) << "a pending memo reads back";
    table.save();

    Table other;
    other.open(QStringLiteral("MEMOS"));
    EXPECT_EQ(other.value(u"TEXT").toString(), text);
    EXPECT_EQ(other.memoBytes(2), kv::encode(text));
}

INSTANTIATE_TEST_SUITE_P(Formats, Memos,
                         ::testing::Values(MemoCase{MemoFormat::Fpt, "MEMOS.FPT", 8, 64},
                                           MemoCase{MemoFormat::DbtIII, "MEMOS.DBT", 1, 512}),
                         [](const ::testing::TestParamInfo<MemoCase> &info) {
                             return info.param.format == MemoFormat::Fpt ? "Fpt" : "DbtIII";
                         });

class MemoFiles : public xbasetest::TableTest
{
};

TEST_F(MemoFiles, NextFreeBlockOfADamagedHeaderIsNotTrusted)
{
    // A next-free number that points into existing memos must not make a new
    // memo overwrite them; one far past the end must not send the write there.
    for (const quint32 claimed : {quint32(8), quint32(0x7FFFFFFF)}) {
        SCOPED_TRACE(claimed);
        createTable(QStringLiteral("MEMOS"), {{"TEXT", 'M', 10}}, {MemoFormat::Fpt, true});
        Table t;
        t.open(QStringLiteral("MEMOS"));
        t.append();
        t.setValue(1, QStringLiteral("erster Text"));
        t.save();
        QByteArray memo = fileBytes(QStringLiteral("MEMOS.FPT"));
        qToBigEndian<quint32>(claimed, reinterpret_cast<uchar *>(memo.data()));
        writeBytes(QStringLiteral("MEMOS.FPT"), memo);

        t.append();
        t.setValue(1, QStringLiteral("zweiter Text"));
        t.save();
        EXPECT_EQ(t.rawValue(1), QByteArray("         9"));
        EXPECT_EQ(fileBytes(QStringLiteral("MEMOS.FPT")).size(), 512 + 2 * 64);
        t.goTop();
        EXPECT_EQ(t.value(1).toString(), QStringLiteral("erster Text"));
        t.skip();
        EXPECT_EQ(t.value(1).toString(), QStringLiteral("zweiter Text"));
    }
}

TEST_F(MemoFiles, DbaseIvMemosAreRewrittenInTheirOwnForm)
{
    // A dBASE IV table of another program: memos keep its block header and size.
    for (const char *name : {"dbase_8b.dbf", "dbase_8b.dbt"}) {
        QFile source(testsupport::testDataDir() + QStringLiteral("/xbase/ruby-dbf/") + QString::fromLatin1(name));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        writeBytes(QString::fromLatin1(name).toUpper(), source.readAll());
    }
    const QString longer(700, u'x');
    {
        Table t;
        t.open(QStringLiteral("DBASE_8B"));
        EXPECT_EQ(t.memoFormat(), MemoFormat::DbtIV);
        t.setValue(u"MEMO", QStringLiteral("kurz"));
        t.skip();
        t.setValue(u"MEMO", longer);
        t.save();
        EXPECT_EQ(t.rawValue(t.fieldPos(u"MEMO")), QByteArray("        10")) << "after the last block";
    }
    const QByteArray memo = fileBytes(QStringLiteral("DBASE_8B.DBT"));
    EXPECT_EQ(memo.mid(512, 12), QByteArray("\xFF\xFF\x08\x00\x0C\x00\x00\x00kurz", 12)) << "rewritten in place";
    EXPECT_EQ(memo.mid(10 * 512, 8), QByteArray("\xFF\xFF\x08\x00\xC4\x02\x00\x00", 8));
    Table t;
    t.open(QStringLiteral("DBASE_8B"));
    EXPECT_EQ(t.value(u"MEMO").toString(), QStringLiteral("kurz"));
    t.skip();
    EXPECT_EQ(t.value(u"MEMO").toString(), longer);
    t.skip();
    EXPECT_TRUE(t.value(u"MEMO").toString().startsWith(QStringLiteral("Thierd memo"))) << "the neighbour is untouched";
}

TEST_F(MemoFiles, MissingMemoFileIsNamed)
{
    createTable(QStringLiteral("MEMOS"), {{"TEXT", 'M', 10}});
    QFile::remove(prefix.host(QStringLiteral("MEMOS.FPT")));
    Table t;
    const kv::Error error = xbasetest::errorOf([&] { t.open(QStringLiteral("MEMOS")); });
    EXPECT_EQ(error.genCode(), kv::GenCode::Open);
    EXPECT_EQ(error.fileName(), QStringLiteral("C:\\ZONARA\\DBK\\MEMOS.FPT"));
    EXPECT_FALSE(t.isOpen());
}

TEST_F(MemoFiles, TextInTheTablesCodePage)
{
    // A table marked cp850 (language driver 0x02) reads and writes memos in it.
    createTable(QStringLiteral("DOS"), {{"NAME", 'C', 6}, {"TEXT", 'M', 10}});
    QByteArray dbf = fileBytes(QStringLiteral("DOS.DBF"));
    dbf[29] = 0x02;
    writeBytes(QStringLiteral("DOS.DBF"), dbf);
    Table t;
    t.open(QStringLiteral("DOS"));
    EXPECT_EQ(t.codePage(), kv::CodePage::Cp850);
    t.append();
    t.setValue(1, QStringLiteral("née"));
    t.setValue(2, QStringLiteral("capellà"));
    t.save();
    EXPECT_EQ(t.rawValue(1), QByteArray("n\x82" "e   "));
    EXPECT_EQ(t.memoBytes(2), QByteArray("capell\x85"));
    EXPECT_EQ(t.value(2).toString(), QStringLiteral("capellà"));
}

} // namespace
