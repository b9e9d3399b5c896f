// Two workstations editing one record: a save writes what its edit changed
// over what the other wrote meanwhile, and refuses what would undo the other's
// save. Each scenario runs with the other workstation as a second handle here
// and as a second process.

#include "handles.h"
#include "tablefixture.h"

using namespace xbase;

namespace {

// Both handles on record 1: NAME "Alpha", RECHT "BauGB", WERT 1, INFO "Text".
#define BOTH_ON_RECORD_1                                                                                               \
    {'A', "open MERGE shared", "ok"}, {'A', "goto 1", "ok"}, {'B', "open MERGE shared", "ok"}, {'B', "goto 1", "ok"}

// Scenarios are given as named lists of steps for handles 'A' and 'B'; each step holds the
// handle's letter, a command and the answer the handle must give to it.
struct Scenario
{
    const char *what;
    std::vector<xbasetest::Step> steps;
};

// Each scenario starts from the table writeTable makes. In the refused case, A's save fails twice
// with 40/4201 while its edit stays ("get NAME" still gives Beta). B still reads WERT 1, so not
// even the field B left alone was written. Only after a refresh does A's new WERT 3 save. In the
// "same text in new blocks" case, B sets INFO back to "Text", which it already held, so only A
// changed the memo and A's save goes through.
const Scenario kScenarios[] = {
    {"nobody else wrote: the edit is written as it stands",
     {BOTH_ON_RECORD_1,
      {'A', "set NAME Beta", "ok"},
      {'A', "save", "ok"},
      {'B', "refresh", "ok"},
      {'B', "get NAME", "Beta"}}},
    {"different fields: both kept, and the saving handle shows the other's",
     {BOTH_ON_RECORD_1,
      {'A', "set NAME Beta", "ok"},
      {'B', "set RECHT BauNVO", "ok"},
      {'B', "save", "ok"},
      {'A', "save", "ok"},
      {'A', "get RECHT", "BauNVO"},
      {'B', "refresh", "ok"},
      {'B', "get NAME", "Beta"},
      {'B', "get RECHT", "BauNVO"},
      {'B', "get WERT", "1"}}},
    {"the same field to different values: refused, the other's value stays, the edit too",
     {BOTH_ON_RECORD_1,
      {'A', "set NAME Beta", "ok"},
      {'A', "set WERT 3", "ok"},
      {'B', "set NAME Gamma", "ok"},
      {'B', "save", "ok"},
      {'A', "save", "error 40/4201"},
      {'A', "get NAME", "Beta"},
      {'A', "save", "error 40/4201"},
      {'B', "refresh", "ok"},
      {'B', "get NAME", "Gamma"},
      {'B', "get WERT", "1"},
      {'A', "refresh", "ok"},
      {'A', "get NAME", "Gamma"},
      {'A', "set WERT 3", "ok"},
      {'A', "save", "ok"},
      {'B', "refresh", "ok"},
      {'B', "get WERT", "3"}}},
    {"the same field to the same value: no conflict",
     {BOTH_ON_RECORD_1,
      {'A', "set NAME Delta", "ok"},
      {'A', "set RECHT BauO", "ok"},
      {'B', "set NAME Delta", "ok"},
      {'B', "save", "ok"},
      {'A', "save", "ok"},
      {'B', "refresh", "ok"},
      {'B', "get RECHT", "BauO"}}},
    {"deleted elsewhere: a save does not bring it back",
     {BOTH_ON_RECORD_1,
      {'A', "set NAME Beta", "ok"},
      {'B', "delete", "ok"},
      {'A', "save", "error 40/4202"},
      {'A', "get NAME", "Beta"},
      {'B', "refresh", "ok"},
      {'B', "deleted", "true"},
      {'B', "get NAME", "Alpha"},
      {'A', "refresh", "ok"}}},
    {"deleting a record another changed keeps the other's fields",
     {BOTH_ON_RECORD_1,
      {'B', "set RECHT BauNVO", "ok"},
      {'B', "save", "ok"},
      {'A', "delete", "ok"},
      {'B', "refresh", "ok"},
      {'B', "deleted", "true"},
      {'B', "get RECHT", "BauNVO"}}},
    {"memos by their text: both changed, refused",
     {BOTH_ON_RECORD_1,
      {'A', "set INFO Text und mehr", "ok"},
      {'B', "set INFO Text und anderes", "ok"},
      {'B', "save", "ok"},
      {'A', "save", "error 40/4201"},
      {'B', "refresh", "ok"},
      {'B', "get INFO", "Text und anderes"},
      {'A', "refresh", "ok"}}},
    {"memos by their text: a memo here, another field there",
     {BOTH_ON_RECORD_1,
      {'A', "set INFO Neuer Text", "ok"},
      {'B', "set WERT 2", "ok"},
      {'B', "save", "ok"},
      {'A', "save", "ok"},
      {'B', "refresh", "ok"},
      {'B', "get INFO", "Neuer Text"},
      {'B', "get WERT", "2"}}},
    {"memos by their text: the same text in new blocks there is no change",
     {BOTH_ON_RECORD_1,
      {'A', "set INFO Mein Text", "ok"},
      {'B', "set INFO Text", "ok"},
      {'B', "set NAME Beta", "ok"},
      {'B', "save", "ok"},
      {'A', "save", "ok"},
      {'B', "refresh", "ok"},
      {'B', "get INFO", "Mein Text"},
      {'B', "get NAME", "Beta"}}},
    {"a memo changed there survives an edit of another field here",
     {BOTH_ON_RECORD_1,
      {'A', "set NAME Beta", "ok"},
      {'B', "set INFO Text von B", "ok"},
      {'B', "save", "ok"},
      {'A', "save", "ok"},
      {'A', "get INFO", "Text von B"},
      {'B', "refresh", "ok"},
      {'B', "get INFO", "Text von B"},
      {'B', "get NAME", "Beta"}}},
};

// The bool parameter is passed on to runScenario: false makes B a second handle in this process,
// true a second process, as the instance names below show.
class SaveConflicts : public xbasetest::TableTest, public ::testing::WithParamInterface<bool>
{
protected:
    // The table is written anew before each scenario with two records alike but for NAME; the
    // scenarios only work on record 1, "Alpha".
    static void writeTable()
    {
        CreateOptions replace;
        replace.replace = true; // each scenario starts from the same record
        createTable(QStringLiteral("MERGE"),
                    {{"NAME", 'C', 10}, {"RECHT", 'C', 10}, {"WERT", 'N', 5, 2}, {"INFO", 'M', 10}}, replace);
        Table table;
        table.open(QStringLiteral("MERGE"));
        // Each record is saved before the next append, so record 1 is "Alpha" and record 2 is
        // "Zweiter".
        for (const char *name : {"Alpha", "Zweiter"}) {
            table.append();
            table.setValue(u"NAME", QString::fromLatin1(name));
            table.setValue(u"RECHT", QStringLiteral("BauGB"));
            table.setValue(u"WERT", 1.0);
            table.setValue(u"INFO", QStringLiteral("Text"));
            table.save();
        }
    }
};

TEST_P(SaveConflicts, ASaveWritesOnlyItsOwnChangesAndNeverUndoesAnothers)
{
    // The table is rewritten for each scenario so that no scenario starts from another's writes;
    // the trace names the scenario that failed.
    for (const Scenario &scenario : kScenarios) {
        SCOPED_TRACE(scenario.what);
        writeTable();
        // runScenario reports failure through its result, so the test stops at the first scenario
        // that fails.
        ASSERT_TRUE(xbasetest::runScenario(scenario.steps, GetParam())) << XBASE_LOCKPROBE;
    }
}

// Runs every scenario twice: once with B as a second handle and once with B in another process.
INSTANTIATE_TEST_SUITE_P(HereAndInAnotherProcess, SaveConflicts, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("OtherProcess") : std::string("OtherHandle");
                         });

// Both handles live in this process, so the thrown kv::Error itself can be checked.
class SaveConflictError : public xbasetest::TableTest
{
};

// Both handles change NAME and INFO to different values and "there" saves first. The refused save
// names both fields, NAME before INFO, and the edit stays pending.
TEST_F(SaveConflictError, ARefusedSaveNamesTheFieldsInGermanAndIsKnownAsAConflict)
{
    createTable(QStringLiteral("MERGE"), {{"NAME", 'C', 10}, {"RECHT", 'C', 10}, {"INFO", 'M', 10}});
    Table here;
    here.open(QStringLiteral("MERGE"));
    here.append();
    here.setValue(u"NAME", QStringLiteral("Alpha"));
    here.save();
    Table there;
    there.open(QStringLiteral("MERGE"));
    // The second handle is placed on the table's only record.
    there.goTop();

    here.setValue(u"NAME", QStringLiteral("Beta"));
    here.setValue(u"INFO", QStringLiteral("hier"));
    there.setValue(u"NAME", QStringLiteral("Gamma"));
    there.setValue(u"INFO", QStringLiteral("dort"));
    there.save();
    // errorOf catches the kv::Error that the refused save throws.
    const kv::Error changed = xbasetest::errorOf([&] { here.save(); });
    EXPECT_TRUE(isWriteConflict(changed));
    EXPECT_EQ(changed.subCode(), WriteConflict::ChangedElsewhere);
    EXPECT_EQ(changed.description(), QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz "
                                                    "geändert: NAME, INFO.\r\nDie Änderungen sind nicht gespeichert."));
    EXPECT_TRUE(changed.fileName().endsWith(QStringLiteral("MERGE.DBF")));
    // The refused save leaves the edit pending, so a later save can be tried again.
    EXPECT_TRUE(here.isChanged());

    // Once the other handle deletes the record, the same pending edit is refused as
    // DeletedElsewhere instead of ChangedElsewhere.
    there.deleteRecord();
    const kv::Error deleted = xbasetest::errorOf([&] { here.save(); });
    EXPECT_TRUE(isWriteConflict(deleted));
    EXPECT_EQ(deleted.subCode(), WriteConflict::DeletedElsewhere);
    EXPECT_EQ(deleted.description(), QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz "
                                                    "gelöscht.\r\nDie Änderungen sind nicht gespeichert."));
    // A lock error is not taken for a write conflict; only the errors of refused saves are.
    EXPECT_FALSE(isWriteConflict(kv::Error(QStringLiteral("BASE"), kv::GenCode::Lock, QStringLiteral("gesperrt"))));
    // The handle reloads the record after the two refused saves, as the scenarios also do before
    // they end.
    here.refresh();
}

} // namespace
