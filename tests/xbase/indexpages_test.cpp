// Index files that several processes write at once, that a killed writer
// leaves behind, that other programs wrote, and that hold descending or
// unique tags: on disk and through the table they always show the table's
// records in the order a brute-force sort gives.

#include "index/indexfixtures.h"
#include "indexcheck.h"
#include "orderfixture.h"
#include "writefaults.h"

#include "xbase/expr/expression.h"
#include "xbase/index/cdxfile.h"
#include "xbase/index/indexjournal.h"
#include "xbase/index/keycodec.h"
#include "xbase/index/keyorder.h"
#include "xbase/index/ntxfile.h"
#include "xbase/recordview.h"

#include "platform/error/errorhandler.h"
#include "platform/winpath/prefix.h"

#include <QFile>
#include <QFileInfo>

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>

#include <sys/stat.h>

#include <map>
#include <memory>
#include <set>

using namespace xbase;

namespace {

class IndexPages : public xbasetest::TableTest
{
protected:
    static void makeTable(int records) { indexload::makeTable(records); }

    static std::unique_ptr<QProcess> startWorker(int worker, int ops, quint32 seed, const QStringList &more = {},
                                                 const writefaults::Plan &faults = {})
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(writefaults::environmentWith(faults));
        process->start(QStringLiteral(XBASE_INDEXWORKER),
                       QStringList{kv::Prefix::driveC(), QString::number(worker), QString::number(ops),
                                   QString::number(seed)}
                           + more);
        return process;
    }
};

// A handle that may not write builds missing orders into a private copy; a
// writing handle of the same process then changes that copy, and nothing of
// it reaches the shared folder: no index file, no journal beside the table.
TEST_F(IndexPages, PrivateCopyStaysPrivate)
{
    createTable(indexload::kTable, indexload::fields());
    const OpenOptions orders = OpenOptions().setIndexDriver(IndexFormat::Cdx).setOrders(indexload::orders());
    Table reader, writer;
    reader.open(indexload::kTable, OpenOptions(orders).setReadOnly());
    writer.open(indexload::kTable, orders);
    for (const char *name : {"Zeta", "Alpha", "Mu"}) {
        writer.append();
        writer.setValue(u"NAME", QString::fromLatin1(name));
        writer.commit();
    }
    reader.orders().setOrder(QStringLiteral("NAME"));
    reader.goTop();
    EXPECT_EQ(reader.value(u"NAME").toString().trimmed(), "Alpha");
    const QDir folder(prefix.host(QStringLiteral("C:\\ZONARA\\DBK")));
    EXPECT_EQ(folder.entryList({QStringLiteral("*.jnl")}, QDir::Files), QStringList());
}

// Bulk mode of a handle that shares the table writes its index pages record
// by record: another process appending meanwhile is not kept waiting (were the
// locks kept, it would wait for them while holding the header lock, which the
// bulk writer's next append needs).
TEST_F(IndexPages, SharedBulkWriterLetsOthersWrite)
{
    makeTable(20);
    Table table;
    table.open(indexload::kTable, OpenOptions().setIndexDriver(IndexFormat::Cdx).setOrders(indexload::orders()));
    table.setBulkMode(true);
    table.append();
    table.setValue(u"NAME", QStringLiteral("Bulk"));
    table.save();
    const std::unique_ptr<QProcess> other = startWorker(1, 10, 5);
    ASSERT_TRUE(other->waitForFinished(120000));
    EXPECT_EQ(other->exitCode(), 0) << other->readAllStandardError().toStdString();
    table.append();
    table.setValue(u"NAME", QStringLiteral("Bulk 2"));
    table.setBulkMode(false);
    table.close();
    const std::vector<indexcheck::Row> rows = indexcheck::rows(indexload::kTable);
    indexcheck::expectFilesMatch(rows);
}

// An index file whose pages turn out damaged while the table walks is built
// anew from the table (opening reads only the directory, so the walk is where
// the damage shows): the walk goes on in the right order, and the file is sound.
TEST_F(IndexPages, DamagedPagesAreBuiltAnewWhenMet)
{
    makeTable(400);
    const QString cdx = prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + indexload::kTable + QStringLiteral(".CDX"));
    // The last page is the root of the last tag: an impossible key count.
    {
        QFile file(cdx);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(file.size() - 512 + 2));
        file.write(QByteArray("\xff\xff", 2));
    }
    ASSERT_EQ(CdxFile::read(cdx).status, IndexContent::Damaged);
    const xbasetest::TraceCapture trace;
    const std::vector<indexcheck::Row> rows = indexcheck::rows(indexload::kTable);
    indexcheck::expectTableMatches(rows);
    EXPECT_TRUE(trace.text().contains(u"built anew")) << trace.text().toStdString();
    indexcheck::expectFilesMatch(rows);
}

// An index file erased behind the table's back, whose last writer died half
// way and left its journal: the file built anew at the next open never takes
// the old file's pages from that journal.
TEST_F(IndexPages, AnIndexBuiltAnewIgnoresTheJournalOfTheErasedFile)
{
    makeTable(400);
    const QString cdx = prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + indexload::kTable + QStringLiteral(".CDX"));
    {
        IndexJournal journal(cdx);
        ASSERT_TRUE(journal.noteRecord(3, QByteArray()));
        ASSERT_TRUE(journal.commitPages({{1024, QByteArray(512, '\xff')}, {1536, QByteArray(512, '\xff')}}));
    }
    ASSERT_TRUE(QFile::remove(cdx));

    const xbasetest::TraceCapture trace;
    {
        Table writer;
        writer.open(indexload::kTable, OpenOptions().setIndexDriver(IndexFormat::Cdx).setOrders(indexload::orders()));
        writer.append();
        writer.setValue(u"NAME", QStringLiteral("Neu"));
        writer.commit();
    }
    const std::vector<indexcheck::Row> rows = indexcheck::rows(indexload::kTable);
    indexcheck::expectTableMatches(rows);
    indexcheck::expectFilesMatch(rows);
    EXPECT_FALSE(trace.text().contains(u"interrupted")) << trace.text().toStdString();
}

// A damaged journal that names a page far beyond the index file writes
// nothing there: it is reported as damage, as any damaged journal is, and
// the file keeps its size.
TEST_F(IndexPages, AJournalPageFarBeyondTheFileIsReportedAndNotWritten)
{
    makeTable(400);
    const QString cdx = prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + indexload::kTable + QStringLiteral(".CDX"));
    const qint64 sizeBefore = QFileInfo(cdx).size();
    {
        IndexJournal journal(cdx);
        ASSERT_TRUE(journal.noteRecord(3, QByteArray()));
        ASSERT_TRUE(journal.commitPages({{0x7FFFF000u, QByteArray(512, '\0')}}));
    }
    QString reported;
    try {
        Table writer;
        writer.open(indexload::kTable, OpenOptions().setIndexDriver(IndexFormat::Cdx).setOrders(indexload::orders()));
        writer.append();
        writer.setValue(u"NAME", QStringLiteral("Neu"));
        writer.commit();
    } catch (const kv::Error &error) {
        reported = error.description();
    }
    EXPECT_TRUE(reported.contains(u"beschädigt")) << reported.toStdString();
    EXPECT_EQ(QFileInfo(cdx).size(), sizeBefore);
}

// Four writers append, give their records new keys and commit, all at once:
// afterwards the CDX (a text and a number tag) and the NTX file hold every
// record once in brute-force order, for our readers, Perl's and the table.
TEST_F(IndexPages, FourWritersLeaveIndexesInBruteForceOrder)
{
    makeTable(300);
    constexpr int kWorkers = 4;
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int worker = 1; worker <= kWorkers; ++worker)
        workers.push_back(startWorker(worker, 150, quint32(worker * 7919)));
    for (const auto &process : workers) {
        ASSERT_TRUE(process->waitForFinished(300000));
        ASSERT_EQ(process->exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }

    const std::vector<indexcheck::Row> rows = indexcheck::rows(indexload::kTable);
    ASSERT_GT(rows.size(), 300u + kWorkers * 50);
    indexcheck::expectFilesMatch(rows);
    indexcheck::expectTableMatches(rows);
    indexcheck::expectFilesMatch(rows); // opening and reading changed nothing
}

// Four writers whose disk lags after each write of the page with the change
// counter: another writer that drops its cached pages meanwhile sees the
// counter moved before the pages it counts. Where new pages go it learns only
// under the index lock, so no page is handed out twice: after every round the
// CDX on disk holds the table in brute-force order.
TEST_F(IndexPages, SlowHeaderWritesHandOutNoPageTwice)
{
    makeTable(300);
    writefaults::Plan slowHeader;
    slowHeader.fileSuffix = ".CDX";
    slowHeader.headerPauseMs = 20;
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::unique_ptr<QProcess>> workers;
        for (int worker = 1; worker <= 4; ++worker)
            workers.push_back(startWorker(worker, 8, quint32(round * 31 + worker), {}, slowHeader));
        for (const auto &process : workers) {
            ASSERT_TRUE(process->waitForFinished(120000));
            ASSERT_EQ(process->exitStatus(), QProcess::NormalExit);
            ASSERT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        }
        indexcheck::expectFilesMatch(indexcheck::rows(indexload::kTable));
        if (HasFailure())
            break;
    }
}

// What the next open may do to an index file a killed writer left: mend a few
// pages, never build the file anew.
struct FileState
{
    ino_t inode = 0;
    QByteArray bytes;
};

// A writer killed just before its n-th write to a file (record, header, index
// page or whatever the index keeps for its recovery).
class KilledWriter : public IndexPages, public ::testing::WithParamInterface<int>
{
protected:
    FileState state(const QString &file) const
    {
        struct stat info{};
        const QString host = prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + file);
        EXPECT_EQ(::stat(QFile::encodeName(host).constData(), &info), 0) << file.toStdString();
        return {info.st_ino, fileBytes(file)};
    }

    // The same inode, and at least nine pages in ten as they were.
    static void expectNotRebuilt(const FileState &before, const FileState &after, int pageSize, const char *file)
    {
        SCOPED_TRACE(file);
        EXPECT_EQ(after.inode, before.inode) << "the file was replaced";
        const qsizetype pages = std::max(before.bytes.size(), after.bytes.size()) / pageSize;
        qsizetype same = 0;
        for (qsizetype at = 0; at + pageSize <= std::min(before.bytes.size(), after.bytes.size()); at += pageSize)
            same += before.bytes.mid(at, pageSize) == after.bytes.mid(at, pageSize) ? 1 : 0;
        EXPECT_GE(same * 10, pages * 9) << same << " of " << pages << " pages unchanged";
    }
};

TEST_P(KilledWriter, NextOpenUsesTheIndexAsItIs)
{
    makeTable(2000);
    const auto worker = startWorker(1, 400, 4242, {QString::number(GetParam())});
    ASSERT_TRUE(worker->waitForFinished(300000));
    ASSERT_EQ(worker->exitStatus(), QProcess::CrashExit) << "the writer ended before its write " << GetParam();

    const FileState cdx = state(indexload::kTable + QStringLiteral(".CDX"));
    const FileState ntx = state(indexload::kNtxFile);
    const std::vector<indexcheck::Row> rows = indexcheck::rows(indexload::kTable);
    ASSERT_GE(rows.size(), 2000u);
    indexcheck::expectTableMatches(rows);
    expectNotRebuilt(cdx, state(indexload::kTable + QStringLiteral(".CDX")), 512, "CDX");
    expectNotRebuilt(ntx, state(indexload::kNtxFile), 1024, "NTX");
    indexcheck::expectFilesMatch(rows);
}

// From the first writes of the first record to writes well into the run.
INSTANTIATE_TEST_SUITE_P(Writes, KilledWriter, ::testing::Values(1, 2, 3, 4, 5, 7, 10, 16, 25, 41, 66, 107));

// ---- index files other programs wrote ----

// A table with its index file from the checked-in data, and the record write
// made through the table: field, record and new value.
struct RealFile
{
    const char *folder;
    std::vector<const char *> files; // the table first, the index file last
    const char *field;
    qint64 recNo;
    QVariant value;
    const char *seekOrder; // the order whose key is that field; empty: none
};

void PrintTo(const RealFile &file, std::ostream *out)
{
    *out << file.files.back();
}

// A key and record number of a tag.
using Entry = std::pair<QByteArray, quint32>;

class ForeignIndex : public xbasetest::TableTest, public ::testing::WithParamInterface<RealFile>
{
protected:
    void SetUp() override
    {
        for (const char *file : GetParam().files) {
            QFile in(indexfixtures::dataFile(QString::fromLatin1(GetParam().folder) + u'/' + QString::fromLatin1(file)));
            ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file;
            writeBytes(QString::fromLatin1(file).toUpper(), in.readAll());
        }
    }

    QString indexName() const { return QString::fromLatin1(GetParam().files.back()).toUpper(); }
    bool isNtx() const { return indexName().endsWith(u".NTX"); }
    IndexFormat format() const { return isNtx() ? IndexFormat::Ntx : IndexFormat::Cdx; }
    QString indexHost() const { return prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + indexName()); }

    IndexContent readIndex() const
    {
        return isNtx() ? NtxFile::read(indexHost()) : CdxFile::read(indexHost());
    }

    void open(Table &table) const
    {
        table.setHideDeleted(false);
        table.open(QString::fromLatin1(GetParam().files.front()).toUpper(), OpenOptions().setIndexDriver(format()));
        if (!table.orders().orderNames().contains(tagName(readIndex().tags.front())))
            ASSERT_TRUE(table.orders().openIndex(indexName()));
    }

    QString tagName(const TagKeys &tag) const { return tag.info.name; }

    // Every record's key by a scan of the table, evaluating the tag's
    // expressions; none when this table cannot evaluate them.
    static std::optional<std::vector<Entry>> scannedKeys(Table &table, const TagInfo &info, IndexFormat format)
    {
        const RecordView fields(table.structure(), table.codePage());
        Expression key, condition;
        try {
            const kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
            key = Expression::parse(info.keyExpression, fields, table.filePath());
            if (!info.condition.isEmpty())
                condition = Expression::parse(info.condition, fields, table.filePath());
        } catch (const kv::Error &) {
            return std::nullopt;
        }
        // A key form we do not write (integer keys of Visual FoxPro): which
        // records the tag holds is still checked, with empty keys.
        const KeyShape shape{info.keyType, info.keyLength, info.keyDecimals};
        const KeyShape ours = keyShape(key, format);
        const bool comparable = ours.type == shape.type && ours.length == shape.length;
        std::vector<Entry> entries;
        RecordView view = fields;
        for (qint64 recNo = 1; recNo <= table.recCount(); ++recNo) {
            const QByteArray bytes = table.recordBytesAt(recNo);
            view.setRecord(bytes.constData());
            if (condition.isNull() || condition.isTrue(view))
                entries.emplace_back(comparable ? encodeKey(key.evaluate(view), shape, format, table.codePage())
                                                : QByteArray(),
                                     quint32(recNo));
        }
        return entries;
    }

    // The index file as Perl reads it.
    indexfixtures::PerlIndexDump perlDump() const
    {
        // Perl knows compound files by their extension only.
        QString perlCopy = indexHost();
        if (indexName().endsWith(u".DCX")) {
            perlCopy = prefix.host(QStringLiteral("C:\\ZONARA\\PERLCOPY.CDX"));
            QFile::remove(perlCopy);
            EXPECT_TRUE(QFile::copy(indexHost(), perlCopy));
        }
        return indexfixtures::perlIndexDump(perlCopy);
    }

    // The file's tags against the table: the keys the scan gives, the walk in
    // the file's order, every key's seek landing on its first record; the file
    // in byte order, and Perl reading it alike.
    void expectAgrees(const char *when)
    {
        SCOPED_TRACE(when);
        const IndexContent content = readIndex();
        ASSERT_EQ(content.status, IndexContent::Ok) << content.reason.toStdString();
        const indexfixtures::PerlIndexDump perl = perlDump();
        Table table;
        open(table);
        int checked = 0;
        for (const TagKeys &tag : content.tags) {
            SCOPED_TRACE(tag.info.name.toStdString());
            const std::optional<std::vector<Entry>> scanned = scannedKeys(table, tag.info, format());
            if (!scanned)
                continue; // kept unusable, as the table layer keeps it
            ++checked;
            std::vector<Entry> inFile;
            std::vector<qint64> fileOrder;
            for (qsizetype i = 0; i < tag.count(); ++i) {
                inFile.emplace_back(tag.key(i).toByteArray(), tag.recNos[size_t(i)]);
                fileOrder.push_back(tag.recNos[size_t(i)]);
            }
            const KeyOrder bytes(KeyOrder::Kind::Bytes);
            for (size_t i = 1; i < inFile.size(); ++i)
                ASSERT_LE(bytes.compare(inFile[i - 1].first, inFile[i].first), 0) << "not in byte order at " << i;
            std::vector<Entry> byRecord = inFile;
            std::sort(byRecord.begin(), byRecord.end(), [](const Entry &a, const Entry &b) { return a.second < b.second; });
            if (!scanned->empty() && scanned->front().first.isEmpty()) {
                for (Entry &entry : byRecord)
                    entry.first.clear();
            }
            EXPECT_EQ(byRecord, *scanned) << "the file's keys are not the table's";

            const auto &perlKeys = perl.entries.count(isNtx() ? QString() : tag.info.name)
                                       ? perl.entries.at(isNtx() ? QString() : tag.info.name)
                                       : std::vector<std::pair<QByteArray, quint32>>{};
            std::vector<qint64> perlOrder;
            for (const auto &entry : perlKeys)
                perlOrder.push_back(entry.second);
            EXPECT_EQ(perlOrder, fileOrder) << "Perl";

            ASSERT_TRUE(table.orders().setOrder(tag.info.name));
            EXPECT_EQ(xbasetest::OrderTest::all(table), fileOrder) << "walk";
            std::map<QByteArray, quint32> firstOfKey;
            for (const Entry &entry : inFile)
                firstOfKey.emplace(entry.first, entry.second);
            const RecordView fields(table.structure(), table.codePage());
            const Expression key = Expression::parse(tag.info.keyExpression, fields, table.filePath());
            RecordView view = fields;
            for (const auto &[keyBytes, first] : firstOfKey) {
                const QByteArray record = table.recordBytesAt(first);
                view.setRecord(record.constData());
                EXPECT_TRUE(table.orders().seekValue(key.evaluate(view), SeekMode::Exact)) << xbasetest::hex(keyBytes);
                EXPECT_EQ(table.recNo(), first) << xbasetest::hex(keyBytes);
            }
        }
        EXPECT_GT(checked, 0);
    }
};

// The keys of every record but the one written read as they did: a leaf we
// write again keeps its keys as its writer stored them (a blank key before
// " None" shares no bytes with it).
TEST_P(ForeignIndex, AgreesWithItsTableBeforeAndAfterARecordWrite)
{
    expectAgrees("as the other program left it");
    const RealFile &file = GetParam();
    const auto othersAsPerlReads = [&] {
        indexfixtures::PerlIndexDump dump = perlDump();
        for (auto &[tag, entries] : dump.entries)
            std::erase_if(entries, [&](const Entry &entry) { return entry.second == quint32(file.recNo); });
        return dump.entries;
    };
    const auto before = othersAsPerlReads();
    {
        Table table;
        open(table);
        table.goTo(file.recNo);
        table.setValue(QString::fromLatin1(file.field), file.value);
        table.commit();
        if (*file.seekOrder) {
            ASSERT_TRUE(table.orders().setOrder(QString::fromLatin1(file.seekOrder)));
            EXPECT_TRUE(table.orders().seek(file.value, SeekMode::Exact));
            EXPECT_EQ(table.recNo(), file.recNo);
        }
    }
    expectAgrees("after the write");
    EXPECT_EQ(othersAsPerlReads(), before);
}

INSTANTIATE_TEST_SUITE_P(
    TestData, ForeignIndex,
    ::testing::Values(
        RealFile{"dbd-xbase", {"rooms.dbf", "rooms.cdx"}, "ROOMNAME", 3, QStringLiteral("Aula"), "ROOMNAME"},
        RealFile{"dbd-xbase", {"ntx-char.dbf", "ntx-char.ntx"}, "V1", 5, QStringLiteral("Zwischen"), "NTX-CHAR"},
        RealFile{"harbour", {"test.dbf", "test1.ntx"}, "LAST", 10, QStringLiteral("DiFrancesco"), "TEST1"},
        // integer keys: a write beside them
        RealFile{"ruby-dbf/foxprodb", {"contacts.dbf", "contacts.FPT", "contacts.CDX"}, "LAST_NAME", 3,
                 QStringLiteral("Zimmermann"), ""},
        RealFile{"ruby-dbf/foxprodb", {"calls.dbf", "calls.FPT", "calls.CDX"}, "SUBJECT", 5, QStringLiteral("Rückruf"),
                 ""},
        // its keys begin with STR(parentid): no seek of the bare name; the
        // seeks of every key by its expression cover it
        RealFile{"ruby-dbf/foxprodb", {"FOXPRO-DB-TEST.DBC", "FOXPRO-DB-TEST.DCT", "FOXPRO-DB-TEST.DCX"},
                 "OBJECTNAME", 10, QStringLiteral("zz_neu"), ""}),
    [](const ::testing::TestParamInfo<RealFile> &info) {
        QString name = QString::fromLatin1(info.param.files.back());
        name.replace(u'.', u'_').replace(u'-', u'_');
        return name.toStdString();
    });

// ---- descending and unique tags ----

// Names by record number; the tags are written by the format writers with
// their flags, as another program leaves them, since createOrder makes neither.
const char *const kNames[] = {"B", "A", "C", "A", "B", "D"};

struct FlaggedTag
{
    const char *name; // CDX tag, or NTX file base name
    bool ntx;
    bool descending;
    bool unique;
    std::vector<qint64> walk;          // before the appends
    std::vector<qint64> walkAfter;     // after appending 7 "A" and 8 "E"
    std::vector<std::pair<const char *, qint64>> seeks; // after the appends
};

void PrintTo(const FlaggedTag &tag, std::ostream *out)
{
    *out << tag.name;
}

class FlaggedTags : public xbasetest::TableTest, public ::testing::WithParamInterface<FlaggedTag>
{
protected:
    // The tag's keys in ascending order (as its pages keep them): every
    // record, or for a unique tag the first record of each key.
    static TagKeys keysOf(const FlaggedTag &flagged, int records)
    {
        std::vector<std::pair<QByteArray, quint32>> entries;
        std::set<QByteArray> seen;
        for (int rec = 1; rec <= records; ++rec) {
            const QByteArray key = QByteArray(kNames[rec - 1]).leftJustified(8, ' ');
            if (!flagged.unique || seen.insert(key).second)
                entries.emplace_back(key, quint32(rec));
        }
        std::sort(entries.begin(), entries.end());
        TagKeys tag;
        tag.info.name = QString::fromLatin1(flagged.name);
        tag.info.keyExpression = QStringLiteral("UPPER(NAME)");
        tag.info.keyLength = 8;
        tag.info.descending = flagged.descending;
        tag.info.unique = flagged.unique;
        for (const auto &[key, rec] : entries) {
            tag.keys += key;
            tag.recNos.push_back(rec);
        }
        return tag;
    }

    void makeTable()
    {
        createTable(QStringLiteral("RICHT"), {{"NAME", 'C', 8}});
        Table table;
        table.open(QStringLiteral("RICHT"));
        for (const char *name : kNames) {
            table.append();
            table.setValue(u"NAME", QString::fromLatin1(name));
        }
        table.close();
        const FlaggedTag &flagged = GetParam();
        const int records = int(std::size(kNames));
        if (flagged.ntx) {
            ASSERT_TRUE(NtxFile::write(host(QString::fromLatin1(flagged.name) + QStringLiteral(".NTX")),
                                       keysOf(flagged, records)));
        } else {
            // A plain tag beside it, so that the flags belong to one tag of several.
            FlaggedTag plain{"NAME", false, false, false, {}, {}, {}};
            ASSERT_TRUE(CdxFile::write(host(QStringLiteral("RICHT.CDX")),
                                       {keysOf(plain, records), keysOf(flagged, records)}));
        }
    }

    QString host(const QString &file) const { return prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + file); }

    void open(Table &table) const
    {
        table.open(QStringLiteral("RICHT"), OpenOptions().setIndexDriver(IndexFormat::Cdx));
        if (GetParam().ntx)
            ASSERT_TRUE(table.orders().openIndex(QString::fromLatin1(GetParam().name) + QStringLiteral(".NTX")));
        ASSERT_TRUE(table.orders().setOrder(QString::fromLatin1(GetParam().name)));
    }

    // The tag as the full reader reads it from disk, in the order of its pages.
    TagKeys stored() const
    {
        const FlaggedTag &flagged = GetParam();
        const IndexContent content =
            flagged.ntx ? NtxFile::read(host(QString::fromLatin1(flagged.name) + QStringLiteral(".NTX")))
                        : CdxFile::read(host(QStringLiteral("RICHT.CDX")));
        EXPECT_EQ(content.status, IndexContent::Ok) << content.reason.toStdString();
        return content.tags.empty() ? TagKeys() : content.tags.back();
    }
};

TEST_P(FlaggedTags, WalkSeekAndKeepTheirFlags)
{
    const FlaggedTag &flagged = GetParam();
    makeTable();
    Table table;
    open(table);
    EXPECT_EQ(xbasetest::OrderTest::all(table), flagged.walk);
    table.goBottom();
    std::vector<qint64> backwards;
    for (; !table.isBof(); table.skip(-1))
        backwards.push_back(table.recNo());
    EXPECT_EQ(backwards, std::vector<qint64>(flagged.walk.rbegin(), flagged.walk.rend()));

    for (const char *name : {"A", "E"}) {
        table.append();
        table.setValue(u"NAME", QString::fromLatin1(name));
        table.commit();
    }
    EXPECT_EQ(xbasetest::OrderTest::all(table), flagged.walkAfter);
    for (const auto &[value, recNo] : flagged.seeks) {
        EXPECT_TRUE(table.orders().seek(QString::fromLatin1(value))) << value;
        EXPECT_EQ(table.recNo(), recNo) << value;
    }
    table.close();

    // On disk: the flags kept, the keys ascending on the pages, a unique tag
    // without the second "A".
    const TagKeys tag = stored();
    EXPECT_EQ(tag.info.descending, flagged.descending);
    EXPECT_EQ(tag.info.unique, flagged.unique);
    std::vector<qint64> ascending(flagged.walkAfter.begin(), flagged.walkAfter.end());
    if (flagged.descending)
        std::reverse(ascending.begin(), ascending.end());
    EXPECT_EQ(std::vector<qint64>(tag.recNos.begin(), tag.recNos.end()), ascending);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, FlaggedTags,
    ::testing::Values(
        FlaggedTag{"ABW", false, true, false, {6, 3, 5, 1, 4, 2}, {8, 6, 3, 5, 1, 7, 4, 2}, {{"A", 7}, {"B", 5}, {"E", 8}}},
        FlaggedTag{"EINZ", false, false, true, {2, 1, 3, 6}, {2, 1, 3, 6, 8}, {{"A", 2}, {"B", 1}, {"E", 8}}},
        FlaggedTag{"ABWEINZ", false, true, true, {6, 3, 1, 2}, {8, 6, 3, 1, 2}, {{"A", 2}, {"D", 6}}},
        FlaggedTag{"RICHTAB", true, true, false, {6, 3, 5, 1, 4, 2}, {8, 6, 3, 5, 1, 7, 4, 2}, {{"A", 7}, {"C", 3}}},
        FlaggedTag{"RICHTEIN", true, false, true, {2, 1, 3, 6}, {2, 1, 3, 6, 8}, {{"A", 2}, {"E", 8}}}),
    [](const ::testing::TestParamInfo<FlaggedTag> &info) { return std::string(info.param.name); });

} // namespace
