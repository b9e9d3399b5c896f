// A table cut short on disk while it is open (another program, a full disk
// during a copy): a record past the new end is damage, reported with the
// table layer's error and never read as a row of zeros; the records before
// the cut still read. A record another process appends is no damage.

#include "handles.h"
#include "tablefixture.h"

#include "platform/error/errorhandler.h"

#include <QFile>

using namespace xbase;

namespace {

const QString kTable = QStringLiteral("C:\\ZONARA\\DBK\\GROSS.DBF");
constexpr qint64 kHeaderLength = 32 + 2 * 32 + 1;
constexpr qint64 kRecordLength = 1 + 6 + 13;
// More than one read-ahead (64 KB), so that a jump reads a record alone,
// through the mapping of the file.
constexpr int kRecords = 4000;
constexpr int kKept = kRecords / 2;

class CutWhileOpen : public xbasetest::TableTest
{
protected:
    void SetUp() override
    {
        createTable(kTable, {{"NR", 'N', 6}, {"NAME", 'C', 13}});
        Table t;
        t.open(kTable, OpenOptions().setShared(false));
        for (int i = 1; i <= kRecords; ++i) {
            t.append();
            t.setValue(1, i);
            t.setValue(2, QStringLiteral("Fläche %1").arg(i));
        }
        t.close();
        whole = fileBytes(kTable);
    }

    // A shared handle that has jumped to the far end, so that the mapping of
    // the file covers all of it before the cut.
    void openAndJump(Table &t)
    {
        t.open(kTable);
        t.goTo(kRecords - 100);
        ASSERT_EQ(t.value(1).toInt(), kRecords - 100);
    }

    // The whole table again, opened as above, then cut to keptBytes of records.
    void openThenCut(Table &t, qint64 keptBytes)
    {
        writeBytes(kTable, whole);
        reported.clear();
        openAndJump(t);
        ASSERT_TRUE(QFile::resize(prefix.host(kTable), kHeaderLength + keptBytes));
    }

    // Every record from the top reads as itself up to the cut, then the end.
    static void expectSoundPartReads(Table &t)
    {
        int read = 0;
        for (t.goTop(); !t.isEof(); t.skip()) {
            ++read;
            ASSERT_EQ(t.value(1).toInt(), read) << "a record read as another or as zeros";
        }
        EXPECT_EQ(read, kKept);
        t.goTo(kKept);
        EXPECT_EQ(t.valueTrimmed(2).toString(), QStringLiteral("Fläche %1").arg(kKept));
    }

    static void expectDamageError(const kv::Error &error, const char *words)
    {
        EXPECT_EQ(error.subSystem(), QStringLiteral("BASE"));
        EXPECT_EQ(error.genCode(), kv::GenCode::Data);
        EXPECT_EQ(error.fileName(), kTable);
        EXPECT_TRUE(error.description().startsWith(QStringLiteral("Die Tabelle %1 ist beschädigt: ").arg(kTable)))
            << error.description().toStdString();
        EXPECT_TRUE(error.description().contains(QString::fromUtf8(words))) << error.description().toStdString();
    }

    QByteArray whole;
    QList<kv::Error> reported; // what reached the error handler
    const kv::ErrorHandlerScope handler{[this](const kv::Error &error) { reported.append(error); }};
};

// A read of a record past the new end: within the last page of the file (the
// mapping reads zeros there), on a page gone altogether, and the record that
// the cut goes through.
TEST_F(CutWhileOpen, ReadOfARecordPastTheEndRaisesTheDamage)
{
    const struct
    {
        const char *what;
        qint64 cutAfter; // bytes of records kept
        qint64 readRecNo;
        const char *reported;
    } cases[] = {
        {"next record, zeros in the mapping", kKept * kRecordLength, kKept + 1,
         "Der Tabellenkopf nennt 4000 Sätze, die Datei enthält nur 2000."},
        {"record on a page the cut took", kKept * kRecordLength, kRecords - 1,
         "Der Tabellenkopf nennt 4000 Sätze, die Datei enthält nur 2000."},
        {"record the cut goes through", kKept * kRecordLength + 7, kKept + 1,
         "Die Datei endet mitten in Satz 2001; der Tabellenkopf nennt 4000 Sätze."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        openThenCut(t, c.cutAfter);
        const kv::Error error = xbasetest::errorOf([&] { t.goTo(c.readRecNo); });
        expectDamageError(error, c.reported);
        ASSERT_EQ(reported.size(), 1) << "the handler hears of it once";
        EXPECT_EQ(t.damage(), QString::fromUtf8(c.reported));

        // From now on the table is what the file holds, told no more.
        reported.clear();
        expectSoundPartReads(t);
        EXPECT_EQ(t.recCount(), kKept);
        t.goTo(c.readRecNo);
        EXPECT_TRUE(t.isEof());
        EXPECT_TRUE(reported.isEmpty());

        // Nothing is written into it.
        t.goTo(1);
        const kv::Error refused = xbasetest::errorOf([&] { t.setValue(1, 7); });
        EXPECT_TRUE(refused.description().contains(u"beschädigt")) << refused.description().toStdString();
        t.close();
        EXPECT_EQ(fileBytes(kTable).size(), kHeaderLength + c.cutAfter);
    }
}

// The cut found before a record past it is needed (a count, a read ahead, an
// append) is told once too: the count and the read ahead report it to the
// error handler and go on with the records the file holds; the append fails
// with it and writes nothing.
TEST_F(CutWhileOpen, CutFoundBeforeItIsNeededIsReportedOnce)
{
    const struct
    {
        const char *what;
        std::function<void(Table &)> find;
        bool raises;
    } cases[] = {
        {"count", [](Table &t) { EXPECT_EQ(t.recCount(), kKept); }, false},
        {"read ahead from the top", [](Table &t) { t.goTop(); EXPECT_EQ(t.value(1).toInt(), 1); }, false},
        {"append", [](Table &t) { t.append(); t.setValue(1, 9); t.save(); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        openThenCut(t, kKept * kRecordLength);
        if (c.raises)
            expectDamageError(xbasetest::errorOf([&] { c.find(t); }), "nennt 4000 Sätze, die Datei enthält nur 2000");
        else
            c.find(t);
        ASSERT_EQ(reported.size(), 1);
        expectDamageError(reported[0], "nennt 4000 Sätze, die Datei enthält nur 2000");

        reported.clear();
        t.refresh();
        expectSoundPartReads(t);
        EXPECT_TRUE(reported.isEmpty());
        t.close();
        EXPECT_EQ(fileBytes(kTable).size(), kHeaderLength + kKept * kRecordLength) << "nothing written past the cut";
    }
}

// A cut into the header leaves no record: a read and an append both raise it.
TEST_F(CutWhileOpen, CutIntoTheHeaderLeavesNothingToReadOrWrite)
{
    const std::function<void(Table &)> uses[] = {[](Table &t) { t.goTo(5); },
                                                 [](Table &t) {
                                                     t.append();
                                                     t.save();
                                                 }};
    for (const auto &use : uses) {
        Table t;
        openThenCut(t, -40);
        expectDamageError(xbasetest::errorOf([&] { use(t); }), "Die Datei ist kürzer als ein Tabellenkopf.");
        EXPECT_EQ(reported.size(), 1);
        t.refresh();
        t.close();
        EXPECT_EQ(fileBytes(kTable).size(), kHeaderLength - 40);
    }
}

// A record appended by another handle, here or in a second process, after
// this one mapped the file and took its count: read as it is, no damage.
class AppendedElsewhere : public CutWhileOpen, public ::testing::WithParamInterface<bool>
{
};

TEST_P(AppendedElsewhere, IsReadNotReported)
{
    Table t;
    openAndJump(t);

    std::unique_ptr<xbasetest::Side> other;
    if (GetParam()) {
        auto probe = std::make_unique<xbasetest::HandleInProbe>();
        ASSERT_TRUE(probe->started) << XBASE_LOCKPROBE;
        other = std::move(probe);
    } else {
        other = std::make_unique<xbasetest::HandleHere>();
    }
    ASSERT_EQ(other->run(QStringLiteral("open GROSS shared")), QStringLiteral("ok"));
    for (int recNo = kRecords + 1; recNo <= kRecords + 3; ++recNo) {
        ASSERT_EQ(other->run(QStringLiteral("append %1").arg(recNo)), QStringLiteral("ok"));
        t.goTo(recNo);
        ASSERT_FALSE(t.isEof());
        EXPECT_EQ(t.value(1).toInt(), recNo);
    }
    EXPECT_EQ(t.recCount(), kRecords + 3);
    t.goBottom();
    EXPECT_EQ(t.recNo(), kRecords + 3);
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(t.damage(), QString());
    EXPECT_FALSE(t.isReadOnly());
}

INSTANTIATE_TEST_SUITE_P(Handles, AppendedElsewhere, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "OtherProcess" : "SameProcess";
                         });

} // namespace
