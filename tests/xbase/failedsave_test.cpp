// A save that fails (the disk runs full) after it took in what another
// workstation wrote: the user tries again once there is room, and the retry
// writes this edit's own changes only. The other workstation's save between
// the failure and the retry is kept, and never met as a clash on a field this
// user did not touch. The other workstation is a second handle here and a
// second process.

#include "handles.h"
#include "tablefixture.h"
#include "writefaults.h"

#include "platform/error/systemerror.h"

#include <cerrno>
#include <memory>

using namespace xbase;

namespace {

const QString kTable = QStringLiteral("FAILED");

// The edit of this workstation that the full disk meets.
enum class Edit { Fields, Delete };

struct Failure
{
    const char *name;
    const char *file; // the end of the name of the file whose writes fail
    Edit edit;
};

void PrintTo(const Failure &failure, std::ostream *out)
{
    *out << failure.name;
}

const Failure kFailures[] = {
    {"Memo", ".FPT", Edit::Fields},
    {"Record", "FAILED.DBF", Edit::Fields},
    {"IndexJournal", ".CDX.jnl", Edit::Fields},
    {"Delete", "FAILED.DBF", Edit::Delete},
};

class FailedSave : public xbasetest::TableTest,
                   public ::testing::WithParamInterface<std::tuple<Failure, bool>>
{
protected:
    // Record 1 as both workstations first read it.
    static void makeTable()
    {
        CreateOptions replace;
        replace.replace = true;
        createTable(kTable, {{"C1", 'C', 10}, {"C2", 'C', 10}, {"M1", 'M', 10}}, replace);
        Table table;
        openIndexed(table);
        table.append();
        table.setValue(u"C1", QStringLiteral("INIT1"));
        table.setValue(u"C2", QStringLiteral("INIT2"));
        table.setValue(u"M1", QStringLiteral("Memo"));
        table.save();
    }

    // This workstation keeps an index on the field it edits.
    static void openIndexed(Table &table)
    {
        table.open(kTable, OpenOptions().setIndexDriver(IndexFormat::Cdx).setOrders({{"C2", {}, "C2"}}));
    }

    std::unique_ptr<xbasetest::Side> otherWorkstation(bool otherProcess)
    {
        if (!otherProcess)
            return std::make_unique<xbasetest::HandleHere>();
        auto probe = std::make_unique<xbasetest::HandleInProbe>();
        EXPECT_TRUE(probe->started) << XBASE_LOCKPROBE;
        return probe;
    }

    static void saveThere(xbasetest::Side &other, const QString &c1)
    {
        EXPECT_EQ(other.run(QStringLiteral("set C1 ") + c1), QStringLiteral("ok"));
        EXPECT_EQ(other.run(QStringLiteral("save")), QStringLiteral("ok"));
    }

    // What the file holds at the end, read by a handle of its own.
    static QStringList stored()
    {
        Table table;
        openIndexed(table);
        table.setHideDeleted(false);
        table.goTo(1);
        return {table.valueTrimmed(u"C1").toString(), table.valueTrimmed(u"C2").toString(),
                table.valueTrimmed(u"M1").toString(), table.isDeleted() ? QStringLiteral("deleted") : QString()};
    }
};

TEST_P(FailedSave, TheRetryWritesTheUsersOwnChangesOverWhatTheOtherSavedMeanwhile)
{
    const auto &[failure, otherProcess] = GetParam();
    // The other workstation saves C1 back to what it was, then to a third value.
    for (const QString &thirdValue : {QStringLiteral("INIT1"), QStringLiteral("C")}) {
        SCOPED_TRACE(thirdValue.toStdString());
        makeTable();
        Table here;
        openIndexed(here);
        here.goTo(1);
        const std::unique_ptr<xbasetest::Side> other = otherWorkstation(otherProcess);
        ASSERT_EQ(other->run(QStringLiteral("open FAILED shared")), QStringLiteral("ok"));
        ASSERT_EQ(other->run(QStringLiteral("goto 1")), QStringLiteral("ok"));

        if (failure.edit == Edit::Fields) {
            here.setValue(u"C2", QStringLiteral("Hier"));
            here.setValue(u"M1", QStringLiteral("Memo von hier"));
        }
        saveThere(*other, QStringLiteral("B"));

        kv::Error error;
        {
            writefaults::Plan plan;
            plan.fileSuffix = failure.file;
            plan.failFrom = 1;
            plan.failCount = 1000;
            const writefaults::Scope full(plan);
            error = xbasetest::errorOf([&] {
                if (failure.edit == Edit::Delete)
                    here.deleteRecord();
                else
                    here.save();
            });
        }
        EXPECT_EQ(error.genCode(), kv::GenCode::Io) << error.toString().toStdString();
        EXPECT_TRUE(error.description().contains(kv::systemErrorText(ENOSPC))) << error.toString().toStdString();
        EXPECT_TRUE(here.isChanged()) << "the user's edit stays after the failure";
        EXPECT_EQ(here.valueTrimmed(u"C1").toString(), QStringLiteral("B")) << "the buffer shows what it builds on";

        saveThere(*other, thirdValue);
        here.save(); // there is room again: the user tries once more
        EXPECT_FALSE(here.isChanged());
        here.close();

        if (failure.edit == Edit::Delete)
            EXPECT_EQ(stored(), QStringList({thirdValue, "INIT2", "Memo", "deleted"}));
        else
            EXPECT_EQ(stored(), QStringList({thirdValue, "Hier", "Memo von hier", ""}));
        EXPECT_EQ(other->run(QStringLiteral("close")), QStringLiteral("ok"));
    }
}

INSTANTIATE_TEST_SUITE_P(DiskFull, FailedSave, ::testing::Combine(::testing::ValuesIn(kFailures), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Failure, bool>> &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_OtherProcess" : "_OtherHandle");
                         });

class FailedBulkEnd : public xbasetest::TableTest
{
};

// The end of bulk mode fails on the header: the windows hear again all the
// same, and the count the handle kept reaches the file at its close.
TEST_F(FailedBulkEnd, TheWindowsHearAgainAndTheCountIsWrittenLater)
{
    createTable(kTable, {{"C1", 'C', 10}});
    Table table;
    table.open(kTable, OpenOptions().setShared(false));
    int changes = 0;
    QObject::connect(&table, &Table::notified, [&changes](Notification kind, int) {
        changes += kind == Notification::RecordChanged ? 1 : 0;
    });
    table.setBulkMode(true);
    for (int i = 0; i < 3; ++i) {
        table.append();
        table.setValue(u"C1", QString::number(i));
    }
    table.save();
    {
        writefaults::Plan plan;
        plan.fileSuffix = "FAILED.DBF";
        plan.failFrom = 1;
        plan.failCount = 1000;
        const writefaults::Scope full(plan);
        EXPECT_EQ(xbasetest::errorOf([&] { table.setBulkMode(false); }).genCode(), kv::GenCode::Io);
    }
    EXPECT_FALSE(table.isBulkMode());
    EXPECT_FALSE(table.isNotificationSuspended());
    EXPECT_EQ(changes, 1);
    table.close();

    table.open(kTable);
    EXPECT_EQ(table.recCount(), 3);
    EXPECT_EQ(table.damage(), QString());
}

} // namespace
