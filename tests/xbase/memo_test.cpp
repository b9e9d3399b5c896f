// Memo values in FPT and DBT files: changed texts in new blocks at the end,
// long texts and code pages.

#include "xbase/fielddef.h"

#include "memoload.h"
#include "tablefixture.h"
#include "writefaults.h"

#include "platform/winpath/prefix.h"

#include <QProcess>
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

TEST_P(Memos, ChangedTextGoesToNewBlocksAndTheOldOnesStayAsTheyWere)
{
    const MemoCase &c = GetParam();
    table.append();
    table.setValue(u"TEXT", QString(3 * c.blockSize, u'a'));
    table.append();
    table.setValue(u"TEXT", QStringLiteral("zweiter"));
    table.goTop();
    const qint64 first = pointer();
    EXPECT_EQ(first, c.headerBlocks);
    const auto oldBlocks = [&] { return fileBytes(QString::fromLatin1(c.memoFile)).mid(first * c.blockSize, 3 * c.blockSize); };
    const QByteArray before = oldBlocks();
    const qint64 sizeBefore = memoFileSize();

    // Even a text that would fit: a reader (or a kill) finds the old text or the new, never a mix.
    table.setValue(u"TEXT", QStringLiteral("kürzer"));
    table.save();
    EXPECT_EQ(pointer() * c.blockSize, sizeBefore) << "at the end";
    EXPECT_EQ(oldBlocks(), before) << "the old text stays as it was";
    EXPECT_EQ(table.value(u"TEXT").toString(), QStringLiteral("kürzer"));

    const QString longer(5 * c.blockSize, u'ö');
    const qint64 end = memoFileSize();
    table.setValue(u"TEXT", longer);
    table.save();
    EXPECT_EQ(pointer() * c.blockSize, end);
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

// A writer killed before any one of the writes of a memo change (its new
// text would fit the old blocks), its writes cut into pieces as a slow disk
// takes them: every memo reads its old text or its new one, never a mix.
class KilledMemoWriter : public xbasetest::TableTest, public ::testing::WithParamInterface<MemoCase>
{
};

TEST_P(KilledMemoWriter, LeavesTheOldTextOrTheNew)
{
    constexpr int kRecords = 4;
    constexpr int kPoints = 44; // every write of the change, then past the last
    createTable(memoload::kTable, memoload::fields(), {GetParam().format});
    {
        Table table;
        table.open(memoload::kTable);
        for (int recNo = 1; recNo <= kRecords; ++recNo) {
            table.append();
            table.setValue(u"NR", recNo);
            table.setValue(u"TEXT", memoload::text(recNo, 0));
        }
        table.close();
    }
    std::vector<int> version(kRecords + 1, 0); // what each record holds
    int killed = 0;
    for (int point = 1; point <= kPoints; ++point) {
        SCOPED_TRACE("killed before write " + std::to_string(point));
        const int recNo = (point - 1) % kRecords + 1;
        writefaults::Plan plan;
        plan.dieAt = point;
        plan.pieceBytes = 64;
        QProcess worker;
        worker.setProcessEnvironment(writefaults::environmentWith(plan));
        worker.start(QStringLiteral(XBASE_MEMOWORKER),
                     {kv::Prefix::driveC(), QString::number(recNo), QString::number(point)});
        ASSERT_TRUE(worker.waitForFinished(60000));
        if (worker.exitStatus() == QProcess::CrashExit)
            ++killed;
        else
            ASSERT_EQ(worker.exitCode(), 0) << worker.readAllStandardError().toStdString();

        Table table;
        table.open(memoload::kTable, OpenOptions().setReadOnly());
        for (int r = 1; r <= kRecords; ++r) {
            table.goTo(r);
            const QString text = table.value(u"TEXT").toString();
            if (r == recNo && text == memoload::text(r, point))
                version[size_t(r)] = point;
            else
                ASSERT_EQ(text.toStdString(), memoload::text(r, version[size_t(r)]).toStdString()) << "record " << r;
        }
    }
    EXPECT_GT(killed, 30);
    EXPECT_LT(killed, kPoints) << "the last points are past the change";
}

INSTANTIATE_TEST_SUITE_P(Formats, KilledMemoWriter,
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
        EXPECT_EQ(t.rawValue(t.fieldPos(u"MEMO")), QByteArray("        11")) << "after the last block";
    }
    const QByteArray memo = fileBytes(QStringLiteral("DBASE_8B.DBT"));
    EXPECT_EQ(memo.mid(10 * 512, 12), QByteArray("\xFF\xFF\x08\x00\x0C\x00\x00\x00kurz", 12));
    EXPECT_EQ(memo.mid(11 * 512, 8), QByteArray("\xFF\xFF\x08\x00\xC4\x02\x00\x00", 8));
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
