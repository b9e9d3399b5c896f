// Fields, the record buffer, navigation, deleted records, notifications and
// the record-write seam of one table handle.

#include "xbase/defaults.h"
#include "xbase/navigator.h"
#include "xbase/recordlistener.h"

#include "platform/error/errorhandler.h"

#include "tablefixture.h"

#include <QFile>
#include <QSignalSpy>

using namespace xbase;
using xbasetest::errorOf;

namespace {

// Fixture for the record tests: makeTable builds a fresh NUMMERN table through its own handle, and
// walk lists what a forward walk visits under the handle's current hiding of deleted records and
// its navigator.
class Records : public xbasetest::TableTest
{
protected:
    // NUMMERN.DBF with NR N 3 and NAME C 10, records 1..count ("Name 1", ...);
    // the records listed in deleted are marked deleted.
    void makeTable(int count, const QList<int> &deleted = {})
    {
        // The memo field NOTIZ is created but never filled here, so every record starts with a
        // blank memo that later tests read back as an empty string.
        createTable(QStringLiteral("NUMMERN"), {{"NR", 'N', 3}, {"NAME", 'C', 10}, {"NOTIZ", 'M', 10}});
        Table t;
        t.open(QStringLiteral("NUMMERN"));
        // Field positions start at 1 (position 1 is NR, 2 is NAME). The fixture's later tests see
        // count records after reopening, so each append also writes the record it leaves.
        for (int i = 1; i <= count; ++i) {
            t.append();
            t.setValue(1, i);
            t.setValue(2, QStringLiteral("Name %1").arg(i));
        }
        // Writes the last appended record, which would otherwise stay pending until the handle
        // moves or closes.
        t.save();
        // Deletion marks are written to the file as soon as they are made, so no save is needed
        // after this loop.
        for (int recNo : deleted) {
            t.goTo(recNo);
            t.deleteRecord();
        }
    }

    // The record numbers a walk from the top visits.
    static QList<qint64> walk(Table &t)
    {
        QList<qint64> seen;
        // skip() with no argument moves one record, past hidden deleted records, until it reaches
        // the end of file.
        for (t.goTop(); !t.isEof(); t.skip())
            seen.append(t.recNo());
        return seen;
    }
};

// Name lookup trims blanks and ignores case, and an unknown name gives position 0. The NAME
// field's offset is 4: one deletion-flag byte, then the three bytes of NR.
TEST_F(Records, FieldsByPositionAndName)
{
    makeTable(1);
    Table t;
    t.open(QStringLiteral("nummern"));
    EXPECT_EQ(t.filePath(), QStringLiteral("C:\\ZONARA\\DBK\\NUMMERN.DBF"));
    EXPECT_EQ(t.fieldCount(), 3);
    EXPECT_EQ(t.fieldName(2), QStringLiteral("NAME"));
    EXPECT_EQ(t.fieldName(4), QString());
    EXPECT_EQ(t.fieldPos(u"name"), 2);
    EXPECT_EQ(t.fieldPos(u" Nr "), 1);
    EXPECT_EQ(t.fieldPos(u"NAMEN"), 0);
    const QList<FieldDef> structure = t.structure();
    ASSERT_EQ(structure.size(), 3);
    EXPECT_TRUE(structure[1].sameStructure(FieldDef("NAME", 'C', 10, 0)));
    EXPECT_EQ(structure[1].offset, 4);

    // An unknown name is an argument error that names the field and the table's file. Position 0
    // also throws, because positions start at 1.
    const kv::Error missing = errorOf([&] { t.value(u"FEHLT"); });
    EXPECT_EQ(missing.genCode(), kv::GenCode::Arg);
    EXPECT_TRUE(missing.description().contains(u"FEHLT"));
    EXPECT_EQ(missing.fileName(), t.filePath());
    EXPECT_THROW(t.value(0), kv::Error);
}

// Two handles on one file show that a put stays in the writer's buffer until it is saved,
// refreshed away, or written by a move or a close.
TEST_F(Records, PutsArePendingUntilSaved)
{
    makeTable(2);
    Table writer, reader;
    writer.open(QStringLiteral("NUMMERN"));
    reader.open(QStringLiteral("NUMMERN"));

    writer.setValue(u"NAME", QStringLiteral("Neu"));
    EXPECT_TRUE(writer.isChanged());
    EXPECT_EQ(writer.valueTrimmed(u"NAME"), QVariant(QStringLiteral("Neu"))) << "reads see pending puts";
    EXPECT_EQ(reader.valueTrimmed(u"NAME"), QVariant(QStringLiteral("Name 1"))) << "not yet written";

    writer.save();
    EXPECT_FALSE(writer.isChanged());
    EXPECT_EQ(reader.valueTrimmed(u"NAME"), QVariant(QStringLiteral("Neu"))) << "the other handle sees the write at once";

    writer.setValue(u"NAME", QStringLiteral("Verworfen"));
    // refresh throws away the pending put and reloads the record from the file.
    writer.refresh();
    EXPECT_FALSE(writer.isChanged());
    EXPECT_EQ(writer.valueTrimmed(u"NAME"), QVariant(QStringLiteral("Neu")));

    writer.setValue(u"NAME", QStringLiteral("Bewegt"));
    writer.skip();
    EXPECT_EQ(reader.valueTrimmed(u"NAME"), QVariant(QStringLiteral("Bewegt"))) << "moving writes pending changes";

    writer.setValue(u"NAME", QStringLiteral("Zu"));
    writer.close();
    reader.goTo(2);
    EXPECT_EQ(reader.valueTrimmed(u"NAME"), QVariant(QStringLiteral("Zu"))) << "closing writes pending changes";
}

// An append stands on recCount + 1 (here 4) but is not counted until it is saved. refresh drops it
// and returns to the record that was current before, 2.
TEST_F(Records, AppendIsPendingAndRefreshDropsIt)
{
    makeTable(3);
    Table t;
    t.open(QStringLiteral("NUMMERN"));
    t.goTo(2);
    t.append();
    EXPECT_EQ(t.recNo(), 4);
    EXPECT_EQ(t.recCount(), 3) << "not written yet";
    EXPECT_TRUE(t.isChanged());
    EXPECT_EQ(t.value(1).toDouble(), 0) << "a blank record";
    EXPECT_EQ(t.value(2).toString(), QString(10, u' '));
    t.refresh();
    EXPECT_EQ(t.recNo(), 2) << "back on the record before the append";
    EXPECT_EQ(t.recCount(), 3);

    t.append();
    t.setValue(u"NR", 99);
    t.save();
    EXPECT_EQ(t.recNo(), 4);
    EXPECT_EQ(t.recCount(), 4);
    // A written file still ends with the 0x1A end-of-file byte after the new record.
    EXPECT_EQ(fileBytes(QStringLiteral("NUMMERN.DBF")).right(1), QByteArray("\x1A"));
}

TEST_F(Records, NavigationWithAndWithoutDeletedRecords)
{
    // With records 1, 3 and 6 deleted and hidden, the top is 2 and the bottom is 5. The end of
    // file reads as record 7, that is recCount + 1.
    makeTable(6, {1, 3, 6});
    Table t;
    t.open(QStringLiteral("NUMMERN"));
    EXPECT_EQ(walk(t), (QList<qint64>{2, 4, 5}));
    t.setHideDeleted(false);
    EXPECT_EQ(walk(t), (QList<qint64>{1, 2, 3, 4, 5, 6}));
    t.resetHideDeleted();

    struct Step
    {
        const char *what;
        std::function<void(Table &)> move;
        qint64 recNo;
        bool eof;
        bool bof;
    };
    // The steps run in order on one handle, each one starting where the one before left off. A
    // step that skips before the first visible record stays on 2 and sets BOF. goTo may still land
    // on a deleted record, and a skip from there goes on to the next visible one.
    const Step steps[] = {
        {"goTop", [](Table &t) { t.goTop(); }, 2, false, false},
        {"goBottom", [](Table &t) { t.goBottom(); }, 5, false, false},
        {"skip past the end", [](Table &t) { t.skip(); }, 7, true, false},
        {"skip at the end stays", [](Table &t) { t.skip(); }, 7, true, false},
        {"skip back from the end", [](Table &t) { t.skip(-1); }, 5, false, false},
        {"skip -2", [](Table &t) { t.skip(-2); }, 2, false, false},
        {"skip before the first", [](Table &t) { t.skip(-1); }, 2, false, true},
        {"skip 2", [](Table &t) { t.skip(2); }, 5, false, false},
        {"goTo a deleted record", [](Table &t) { t.goTo(3); }, 3, false, false},
        {"skip from a deleted record", [](Table &t) { t.skip(); }, 4, false, false},
        {"goTo 0", [](Table &t) { t.goTo(0); }, 7, true, false},
        {"goTo past the end", [](Table &t) { t.goTo(99); }, 7, true, false},
        {"skip 0 on a record", [](Table &t) { t.goTo(4); t.skip(0); }, 4, false, false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.move(t);
        EXPECT_EQ(t.recNo(), step.recNo);
        EXPECT_EQ(t.isEof(), step.eof);
        EXPECT_EQ(t.isBof(), step.bof);
    }

    // At the end of file every field reads blank, and a put there is refused with a data error.
    t.goTo(99);
    EXPECT_EQ(t.value(u"NR").toDouble(), 0) << "the end of file reads empty values";
    EXPECT_EQ(t.value(u"NAME").toString(), QString(10, u' '));
    EXPECT_EQ(t.value(u"NOTIZ").toString(), QString());
    EXPECT_EQ(errorOf([&] { t.setValue(u"NR", 1); }).genCode(), kv::GenCode::Data);
}

TEST_F(Records, EmptyTableAndAllDeleted)
{
    // There are two cases, an empty table and one whose two records are both deleted. In each,
    // both moves leave the handle at EOF and BOF together, on recCount + 1 (1 and 3 here). The
    // file is removed so that the next makeTable starts afresh.
    for (const QList<int> &deleted : {QList<int>{}, QList<int>{1, 2}}) {
        makeTable(deleted.isEmpty() ? 0 : 2, deleted);
        Table t;
        t.open(QStringLiteral("NUMMERN"));
        for (auto move : {&Table::goTop, &Table::goBottom}) {
            (t.*move)();
            EXPECT_TRUE(t.isEof());
            EXPECT_TRUE(t.isBof());
            EXPECT_EQ(t.recNo(), t.recCount() + 1);
        }
        t.skip(-1);
        EXPECT_TRUE(t.isEof() && t.isBof());
        t.close();
        QFile::remove(prefix.host(QStringLiteral("NUMMERN.DBF")));
    }
}

TEST_F(Records, ProcessWideHidingOfDeletedRecords)
{
    makeTable(3, {2});
    Table t;
    t.open(QStringLiteral("NUMMERN"));
    EXPECT_TRUE(t.hidesDeleted());
    // The default is process-wide, so it is set back to true at the end to keep it from reaching
    // later tests. A handle that has its own setting ignores the default.
    Defaults::setHideDeleted(false);
    EXPECT_EQ(walk(t), (QList<qint64>{1, 2, 3})) << "a handle without a setting follows the default";
    t.setHideDeleted(true);
    EXPECT_EQ(walk(t), (QList<qint64>{1, 3}));
    Defaults::setHideDeleted(true);
}

TEST_F(Records, DeleteRecallAndBlank)
{
    makeTable(2);
    Table t;
    t.open(QStringLiteral("NUMMERN"));
    t.setValue(u"NOTIZ", QStringLiteral("weg"));
    t.save();
    t.deleteRecord();
    EXPECT_TRUE(t.isDeleted());
    EXPECT_EQ(t.recNo(), 1) << "stays on the deleted record until it moves";
    // The header has 32 bytes, then 32 bytes for each of the three field descriptors, then one
    // terminator byte: 129 in all. The first record's deletion flag is at that offset.
    const int headerLength = 32 + 3 * 32 + 1;
    EXPECT_EQ(fileBytes(QStringLiteral("NUMMERN.DBF")).at(headerLength), '*') << "written at once";
    t.recall();
    EXPECT_FALSE(t.isDeleted());

    // Blanking is a pending change like a put. It clears the memo as well, and the cleared values
    // reach the file only with the save.
    t.blankRecord();
    EXPECT_TRUE(t.isChanged());
    EXPECT_EQ(t.value(u"NR").toDouble(), 0);
    EXPECT_EQ(t.value(u"NOTIZ").toString(), QString());
    t.save();
    t.goTop();
    EXPECT_EQ(t.value(u"NAME").toString(), QString(10, u' '));
    EXPECT_EQ(t.value(u"NOTIZ").toString(), QString());
}

TEST_F(Records, WrongPutsChangeNothing)
{
    makeTable(1);
    Table t;
    t.open(QStringLiteral("NUMMERN"));
    // A value of the wrong type for the field (text for N, a number for a memo) raises a data
    // error and leaves nothing pending.
    EXPECT_EQ(errorOf([&] { t.setValue(u"NR", QStringLiteral("7")); }).genCode(), kv::GenCode::Data);
    EXPECT_EQ(errorOf([&] { t.setValue(u"NOTIZ", 7); }).genCode(), kv::GenCode::Data);
    EXPECT_FALSE(t.isChanged());
    t.setValue(u"NAME", QStringLiteral("Ein sehr langer Name"));
    EXPECT_EQ(t.value(u"NAME"), QVariant(QStringLiteral("Ein sehr l"))) << "text longer than the field is cut";

    Table reader;
    // A read-only handle refuses puts with a message containing "Lesen", and it refuses appends.
    reader.open(QStringLiteral("NUMMERN"), OpenOptions().setReadOnly());
    EXPECT_TRUE(errorOf([&] { reader.setValue(u"NAME", QStringLiteral("x")); }).description().contains(u"Lesen"));
    EXPECT_THROW(reader.append(), kv::Error);
}

TEST_F(Records, NotificationsAndNestedSuspension)
{
    makeTable(3);
    Table t;
    t.open(QStringLiteral("NUMMERN"));
    QSignalSpy spy(&t, &Table::notified);
    // Drains the spy and returns the notification kinds collected so far, so each check sees only
    // what happened since the last one.
    auto kinds = [&] {
        QList<Notification> seen;
        for (const QList<QVariant> &args : std::as_const(spy))
            seen.append(args.at(0).value<Notification>());
        spy.clear();
        return seen;
    };

    t.goTop();
    t.goBottom();
    t.skip(-1);
    t.setValue(u"NAME", QStringLiteral("x"));
    // The second signal argument of FieldChanged is the field's position, here 2 for NAME. The
    // save that follows adds no entry of its own to the expected list.
    EXPECT_EQ(spy.last().at(1).toInt(), 2) << "FieldChanged names the field";
    t.append();
    t.save();
    t.deleteRecord();
    EXPECT_EQ(kinds(), (QList<Notification>{Notification::GoTop, Notification::GoBottom, Notification::RecordChanged,
                                            Notification::FieldChanged, Notification::Appended,
                                            Notification::Deleted}));

    // Suspension nests: after two suspends, one reset still silences, and only the second reset
    // lets RecordChanged through.
    t.suspendNotification();
    t.suspendNotification();
    t.goTop();
    t.resetNotification();
    t.skip();
    EXPECT_TRUE(kinds().isEmpty()) << "still suspended once";
    t.resetNotification();
    t.skip();
    EXPECT_EQ(kinds(), QList<Notification>{Notification::RecordChanged});

    Table other;
    other.open(QStringLiteral("NUMMERN"));
    // A second handle standing on the same record is told when that record is rewritten, and is
    // told of an append as a change of the file.
    other.goTo(t.recNo());
    QSignalSpy otherSpy(&other, &Table::notified);
    t.setValue(u"NAME", QStringLiteral("y"));
    t.save();
    t.append();
    t.save();
    ASSERT_EQ(otherSpy.size(), 2);
    EXPECT_EQ(otherSpy.at(0).at(0).value<Notification>(), Notification::RecordChanged) << "its record was rewritten";
    EXPECT_EQ(otherSpy.at(1).at(0).value<Notification>(), Notification::FileChanged) << "a record was appended";

    t.close();
    EXPECT_EQ(kinds().last(), Notification::Closed);
}

// Records what a listener is told.
class Recorder : public RecordListener
{
public:
    void recordAboutToChange(Table &, const RecordChange &change) override
    {
        calls.append(QStringLiteral("before ") + describe(change));
        // Raising before the write refuses the change. The test shows that save then throws and
        // the put stays pending.
        if (refuse)
            kv::raise(kv::Error(QStringLiteral("Index"), kv::GenCode::Data, QStringLiteral("doppelter Schlüssel")));
    }
    void recordChanged(Table &, const RecordChange &change) override
    {
        calls.append(QStringLiteral("after ") + describe(change));
    }
    QStringList calls;
    bool refuse = false;

private:
    // Kind, record number and the first 8 bytes before and after.
    static QString describe(const RecordChange &change)
    {
        // The expected strings show each step's kind, 0 to 3, for update, append, delete and
        // recall. An append reports record 0 and empty old bytes before the write, and its real
        // number, 2, after it. The first byte is the deletion flag, then NR right-aligned in three
        // characters.
        return QStringLiteral("%1 %2 [%3] [%4]")
            .arg(int(change.kind))
            .arg(change.recNo)
            .arg(QString::fromLatin1(change.oldBytes.toByteArray().left(8)),
                 QString::fromLatin1(change.newBytes.toByteArray().left(8)));
    }
};

TEST_F(Records, ListenersSeeOldAndNewBytesAndMayRefuse)
{
    makeTable(1);
    Table t;
    t.open(QStringLiteral("NUMMERN"));
    Recorder recorder;
    t.addRecordListener(&recorder);

    t.setValue(u"NR", 5);
    t.save();
    t.append();
    t.setValue(u"NR", 6);
    t.save();
    t.deleteRecord();
    t.recall();
    EXPECT_EQ(recorder.calls,
              (QStringList{"before 0 1 [   1Name] [   5Name]", "after 0 1 [   1Name] [   5Name]",
                           "before 1 0 [] [   6    ]", "after 1 2 [] [   6    ]",
                           "before 2 2 [   6    ] [*  6    ]", "after 2 2 [   6    ] [*  6    ]",
                           "before 3 2 [*  6    ] [   6    ]", "after 3 2 [*  6    ] [   6    ]"}));

    // With refuse set, the listener throws before the write, so the file keeps 6.
    recorder.refuse = true;
    t.setValue(u"NR", 7);
    EXPECT_THROW(t.save(), kv::Error);
    EXPECT_TRUE(t.isChanged()) << "the refused change stays pending";
    t.refresh();
    EXPECT_EQ(t.value(u"NR").toDouble(), 6) << "nothing was written";
    t.removeRecordListener(&recorder);
}

// Walks the records backwards, standing in for an order of the index layer.
class Backwards : public Navigator
{
public:
    // Returning 0 from nextRecord or previousRecord means there is no further record in that
    // direction. The table still hides deleted records on top of this order.
    explicit Backwards(qint64 count) : mCount(count) {}
    qint64 firstRecord() override { return mCount; }
    qint64 lastRecord() override { return mCount > 0 ? 1 : 0; }
    qint64 nextRecord(qint64 recNo) override { return recNo > 1 ? recNo - 1 : 0; }
    qint64 previousRecord(qint64 recNo) override { return recNo < mCount ? recNo + 1 : 0; }

private:
    qint64 mCount;
};

TEST_F(Records, NavigationFollowsTheNavigator)
{
    makeTable(4, {3});
    Table t;
    t.open(QStringLiteral("NUMMERN"));
    Backwards order(4);
    t.setNavigator(&order);
    // Record 3 is deleted and hidden, so the backward walk from 4 visits 4, 2 and 1. A skip(-1)
    // from record 1 asks previousRecord and reaches 2.
    EXPECT_EQ(walk(t), (QList<qint64>{4, 2, 1}));
    t.goBottom();
    EXPECT_EQ(t.recNo(), 1);
    t.skip(-1);
    EXPECT_EQ(t.recNo(), 2);
    // Clearing the navigator returns the handle to record order, still without the deleted 3.
    t.setNavigator(nullptr);
    EXPECT_EQ(walk(t), (QList<qint64>{1, 2, 4}));
}

} // namespace
