// The elements of a schema in the editor: what the area list offers, the
// names it refuses, areas given back and groups deleted with their subtrees.

#include "editorfixture.h"

#include "balances/editor/mnuflbildef.h"
#include "balances/editor/wdtaflbildef.h"
#include "balances/services/dbflbildef.h"

#include <QTreeWidgetItem>

using namespace editortest;

namespace {

// Four areas: writeTwoSchemas places 1010, 1020 and 2010 in Alpha and 3010 in Beta, so with Alpha
// shown the area list starts with 3010 Grünfläche alone.
const QList<Designation> kDesignations = {{"1010", "Wohngebiet"},
                                          {"1020", "Mischgebiet"},
                                          {"2010", "Straße"},
                                          {"3010", "Grünfläche"}};

// Alpha: Summe > A > A1 > 1010, A > 1020, Summe > B > 2010; Beta: S > 3010.
void writeTwoSchemas()
{
    // Parents name their group in upper case, as "SUMME" for "Summe". Alpha's seven records and
    // Beta's two make the nine records the pack test starts from.
    writeSchema(1, QStringLiteral("Alpha"),
                {{"Summe", 0, "", "ROOT"},
                 {"A", 0, "", "SUMME"},
                 {"B", 0, "", "SUMME"},
                 {"A1", 0, "", "A"},
                 {"1010 Wohngebiet", 1, "1010", "A1"},
                 {"1020 Mischgebiet", 1, "1020", "A"},
                 {"2010 Straße", 1, "2010", "B"}});
    writeSchema(2, QStringLiteral("Beta"), {{"S", 0, "", "ROOT"}, {"3010 Grünfläche", 1, "3010", "S"}});
}

// A second handle of this process that holds the lock of an element.
class ElementLock
{
public:
    // Seeks the exact key of schema number and upper-cased name in order NAME. mLocked is true
    // only if that record is found and its lock is taken, so tests check locked() before relying
    // on it.
    ElementLock(int schema, const QString &name)
    {
        mTable.orders().setOrder(QStringLiteral("NAME"));
        mLocked = mTable.orders().seek(dbFlBilDef::schemaKey(schema) + name.toUpper(), xbase::SeekMode::Exact)
                  && mTable.lockRecord();
    }
    bool locked() const { return mLocked; }
    // Gives the lock back while the handle stays open, so the editor can then remove the record,
    // as the locked-area test does at its end.
    void release() { mTable.unlock(); }

private:
    // A table handle of its own, apart from the editor's, so the editor meets the lock as one held
    // elsewhere.
    dbFlBilDef mTable;
    bool mLocked = false;
};

} // namespace

// The editor opened on the two schemas, showing Alpha.
class TwoSchemasTest : public EditorTest
{
protected:
    void SetUp() override
    {
        // Designations and schemas are written before the editor opens, so it comes up with Alpha
        // shown and its area list made from these records.
        writeDesignations(kDesignations);
        writeTwoSchemas();
        editor = openEditor();
        ASSERT_TRUE(editor);
    }

    // Opened in SetUp; the pack test replaces it by reopening after pressOk.
    WDTAFLBILDEF *editor = nullptr;
};

TEST_F(EditorTest, AnEntryLeavesTheListOnlyForAnAreaOfTheShownSchemaWithItsKeyNumber)
{
    writeDesignations(kDesignations);
    // A group "10" beside the entry "1010 Wohngebiet", and an area whose
    // designation was renamed in the catalogue after it was placed.
    writeSchema(1, QStringLiteral("Alpha"),
                {{"Summe", 0, "", "ROOT"}, {"10", 0, "", "SUMME"}, {"1020 Mischgebiet", 1, "1020", "10"}});
    writeSchema(2, QStringLiteral("Beta"), {{"S", 0, "", "ROOT"}, {"2010 Straße", 1, "2010", "S"}});
    // Schema 3 gets no records at all, not even a sum node.
    writeSchema(3, QStringLiteral("Leer"), {});
    // The catalogue name changes after 1020 was placed in Alpha, whose stored element keeps the
    // name "1020 Mischgebiet".
    renameDesignation(QStringLiteral("1020"), QStringLiteral("Mischgebiet (MI)"));

    WDTAFLBILDEF *editor = openEditor();
    ASSERT_TRUE(editor);
    // With Alpha shown, only 1020 is missing: it is matched by key number although its names now
    // differ. The group "10" removes no entry, not even 1010, whose code begins with it.
    EXPECT_EQ(areaEntries(*editor), QStringList({"1010 Wohngebiet = 1010", "2010 Straße = 2010", "3010 Grünfläche = 3010"}));

    chooseSchema(*editor, QStringLiteral("Beta"));
    // In these tree lines, the brackets hold the element's code, the number is 1 for groups and 2
    // for areas, and the sum node is bold.
    EXPECT_EQ(treeLines(*editor), QStringList({"S [] 1 bold", "  2010 Straße [2010] 2"}));
    // Back in the list, 1020 carries the designation's new name, since Beta does not hold it.
    EXPECT_EQ(areaEntries(*editor), QStringList({"1010 Wohngebiet = 1010", "1020 Mischgebiet (MI) = 1020",
                                                 "3010 Grünfläche = 3010"}));

    // A schema without elements, chosen in the box: an empty tree, nothing asked.
    chooseSchema(*editor, QStringLiteral("Leer"));
    EXPECT_TRUE(treeLines(*editor).isEmpty());
    // All four entries come back, because a schema without elements holds no area.
    EXPECT_EQ(areaEntries(*editor).size(), 4);
    EXPECT_TRUE(ui.prompts().isEmpty());
}

TEST_F(EditorTest, TheAreaListSortsInTheTraditionalCollationAlsoWhatIsGivenBack)
{
    // Letters before their case: "a10" before "B10", where code points would put it last.
    writeDesignations({{"C10", "Cent"}, {"B10", "Bahn"}, {"a10", "Acker"}, {"010", "Null"}});
    writeSchema(1, QStringLiteral("Alpha"), {{"Summe", 0, "", "ROOT"}, {"a10 Acker", 1, "a10", "SUMME"}});
    WDTAFLBILDEF *editor = openEditor();
    ASSERT_TRUE(editor);
    // a10 is placed in Alpha, so only the other three are offered, with "010" first and letters
    // compared regardless of case.
    EXPECT_EQ(areaEntries(*editor), QStringList({"010 Null = 010", "B10 Bahn = B10", "C10 Cent = C10"}));

    // The double-click removes a10 from Alpha, leaving the sum node as the one record. Its entry
    // returns between 010 and B10, not after C10, where code-point order would put it.
    doubleClick(*editor, QStringLiteral("a10 Acker"));
    EXPECT_EQ(areaEntries(*editor), QStringList({"010 Null = 010", "a10 Acker = a10", "B10 Bahn = B10", "C10 Cent = C10"}));
    EXPECT_EQ(storedElements(1).size(), 1);
}

TEST_F(EditorTest, ANameTheSchemaHoldsOrROOTOrTooLongIsRefusedAndNothingWritten)
{
    // 1010 is a group in Alpha, not an area, so all four entries are offered. "4010 " plus 56 x's
    // makes 61 characters, and "12345678901" has 11, each over the limit its warning names.
    writeDesignations({{"1010", "Wohngebiet"},
                       {"4010", QString(56, u'x')},
                       {"12345678901", "Sondergebiet"},
                       {"5010", "Wald"}});
    // The group "1010 WOHNGEBIET" makes the area "1010 Wohngebiet" clash by name regardless of
    // case.
    writeSchema(1, QStringLiteral("Alpha"),
                {{"Summe", 0, "", "ROOT"}, {"Bauflächen", 0, "", "SUMME"}, {"1010 WOHNGEBIET", 0, "", "SUMME"}});
    WDTAFLBILDEF *editor = openEditor();
    ASSERT_TRUE(editor);
    const QList<Element> stored = storedElements(1);

    struct Case
    {
        QString typed;
        QString warning;
    };
    // The cases show names compared regardless of case and trailing blanks. The warning quotes the
    // trimmed name, so "BAUFLÄCHEN   " appears as "BAUFLÄCHEN".
    const QString taken = QStringLiteral("Der Name \"%1\" ist in diesem Schema bereits vergeben!");
    const QString reserved = QStringLiteral("Der Name \"%1\" ist für die Flächenbilanz-Summe reserviert und kann "
                                            "nicht vergeben werden!");
    const QString tooLong = QStringLiteral("Der Name \"%1\" ist länger als 60 Zeichen und kann nicht gespeichert werden!");
    // For "Łąki" only "Ł" is named, although "ą" is outside Windows-1252 too, so the warning names
    // the first such character.
    const QList<Case> groups = {
        {"bauflächen", taken.arg("bauflächen")},
        {"BAUFLÄCHEN   ", taken.arg("BAUFLÄCHEN")},
        {"1010 Wohngebiet", taken.arg("1010 Wohngebiet")},
        {"root", reserved.arg("root")},
        {"Root ", reserved.arg("Root")},
        {"ROOT", reserved.arg("ROOT")},
        {QString(61, u'g'), tooLong.arg(QString(61, u'g'))},
        {"Łąki", "Das Feld \"Bezeichnung\" enthält das Zeichen \"Ł\" (U+0141), das die Tabellen nicht speichern "
                 "können.\r\nBitte ersetzen Sie es durch ein Zeichen des Zeichensatzes Windows-1252."},
    };
    for (const Case &group : groups) {
        SCOPED_TRACE(group.typed.toStdString());
        // Refused, then asked again, and cancelled.
        ui.answerInput(group.typed);
        ui.answerMessage(kv::MessageAnswer::Ok);
        ui.cancelInput();
        contextMenu(*editor, QStringLiteral("Summe"), MNUFLBILDEF::kNewGroup);
        ASSERT_FALSE(ui.messages().isEmpty());
        EXPECT_EQ(ui.messages().last().text, group.warning);
        EXPECT_EQ(ui.messages().last().icon, kv::MessageIcon::Warning);
        // The snapshot from before the loop still matches, so no refused name wrote a record.
        EXPECT_EQ(storedElements(1), stored);
    }
    // Two prompts per case: 16 for the eight names.
    EXPECT_EQ(ui.prompts().size(), 2 * groups.size());

    // Areas: a name a group bears, a name or a key number their fields would cut.
    const QList<Case> areas = {
        {"1010 Wohngebiet", taken.arg("1010 Wohngebiet")},
        {"4010 " + QString(56, u'x'), tooLong.arg("4010 " + QString(56, u'x'))},
        {"12345678901 Sondergebiet", "Die Schlüsselnummer \"12345678901\" ist länger als 10 Zeichen und kann nicht "
                                     "gespeichert werden!"},
    };
    // Bauflächen is selected, so the double-clicked entries would go under it.
    click(*editor, QStringLiteral("Bauflächen"));
    for (const Case &area : areas) {
        SCOPED_TRACE(area.typed.toStdString());
        ui.answerMessage(kv::MessageAnswer::Ok);
        doubleClickEntry(*editor, area.typed);
        EXPECT_EQ(ui.messages().last().text, area.warning);
        EXPECT_EQ(storedElements(1), stored);
        // Still four entries: a refused area stays in the list.
        EXPECT_EQ(areaEntries(*editor).size(), 4);
    }

    // A name that is free goes in.
    ui.answerInput(QStringLiteral("Wohnbau"));
    contextMenu(*editor, QStringLiteral("Summe"), MNUFLBILDEF::kNewGroup);
    // The new group is appended last, with its parent stored as "SUMME" and on level 2.
    EXPECT_EQ(storedElements(1).last(), (Element{"Wohnbau", 0, "", "SUMME", 2, ""}));
    // Every queued answer has been used, including the Wohnbau name.
    EXPECT_EQ(ui.pendingAnswers(), 0);
}

TEST_F(TwoSchemasTest, AnAreaRemovedByContextMenuOrDoubleClickComesBackAtItsSortedPlace)
{
    EXPECT_EQ(areaEntries(*editor), QStringList{"3010 Grünfläche = 3010"});

    // Deleting 1020 by context menu gives its entry back and moves the selection to 1010
    // Wohngebiet.
    contextMenu(*editor, QStringLiteral("1020 Mischgebiet"), MNUFLBILDEF::kDelete);
    EXPECT_EQ(areaEntries(*editor), QStringList({"1020 Mischgebiet = 1020", "3010 Grünfläche = 3010"}));
    EXPECT_EQ(editor->selectedItem(), item(*editor, QStringLiteral("1010 Wohngebiet")));

    // A double-click on an area removes it in the same way, and the selection goes to A1, its
    // parent.
    doubleClick(*editor, QStringLiteral("1010 Wohngebiet"));
    EXPECT_EQ(areaEntries(*editor),
              QStringList({"1010 Wohngebiet = 1010", "1020 Mischgebiet = 1020", "3010 Grünfläche = 3010"}));
    EXPECT_EQ(editor->selectedItem(), item(*editor, QStringLiteral("A1")));
    // A and A1 stay as empty groups. The stored records keep their order, minus the two areas.
    EXPECT_EQ(treeLines(*editor), QStringList({"Summe [] 1 bold", "  A [] 1", "    A1 [] 1", "  B [] 1",
                                               "    2010 Straße [2010] 2"}));
    EXPECT_EQ(storedElements(1), (QList<Element>{{"Summe", 0, "", "ROOT", 1, ""},
                                                 {"A", 0, "", "SUMME", 2, ""},
                                                 {"B", 0, "", "SUMME", 2, ""},
                                                 {"A1", 0, "", "A", 2, ""},
                                                 {"2010 Straße", 1, "2010", "B", 2, ""}}));

    // A double-click on a group removes nothing; an entry given back goes in again at once.
    doubleClick(*editor, QStringLiteral("A"));
    EXPECT_EQ(storedElements(1).size(), 5);
    click(*editor, QStringLiteral("A1"));
    // With A1 selected, the entry goes back into Alpha as the last record and leaves the list.
    doubleClickEntry(*editor, QStringLiteral("1010 Wohngebiet"));
    EXPECT_EQ(storedElements(1).last(), (Element{"1010 Wohngebiet", 1, "1010", "A1", 2, ""}));
    EXPECT_EQ(areaEntries(*editor), QStringList({"1020 Mischgebiet = 1020", "3010 Grünfläche = 3010"}));
}

TEST_F(TwoSchemasTest, AnAreaLockedElsewhereStaysInTheTreeAndTheListWithAWarning)
{
    // A second handle of this process locks 1020's record before the editor tries to remove it.
    ElementLock lock(1, QStringLiteral("1020 Mischgebiet"));
    ASSERT_TRUE(lock.locked());
    const QStringList tree = treeLines(*editor);
    const QList<Element> stored = storedElements(1);

    // Both ways of removing meet the lock and must leave the tree, the list and the table as they
    // were.
    for (const bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "context menu" : "double-click");
        ui.answerMessage(kv::MessageAnswer::Ok);
        if (byMenu)
            contextMenu(*editor, QStringLiteral("1020 Mischgebiet"), MNUFLBILDEF::kDelete);
        else
            doubleClick(*editor, QStringLiteral("1020 Mischgebiet"));
        ASSERT_FALSE(ui.messages().isEmpty());
        EXPECT_EQ(ui.messages().last().text, "Die Fläche \"1020 Mischgebiet\" wird an anderer Stelle bearbeitet\r\n"
                                             "und kann jetzt nicht entfernt werden!");
        EXPECT_EQ(ui.messages().last().caption, "Flächenbilanz");
        EXPECT_EQ(treeLines(*editor), tree);
        // 1020 is not given back to the list, since it stays in the schema.
        EXPECT_EQ(areaEntries(*editor), QStringList{"3010 Grünfläche = 3010"});
        EXPECT_EQ(storedElements(1), stored);
    }

    lock.release();
    // Once the lock is released, the same double-click removes the record.
    doubleClick(*editor, QStringLiteral("1020 Mischgebiet"));
    EXPECT_EQ(storedElements(1).size(), stored.size() - 1);
}

TEST_F(TwoSchemasTest, AGroupGoesWithEverythingBelowItAndTheTableIsPacked)
{
    // Nine records: seven of Alpha and two of Beta.
    ASSERT_EQ(elementRecordCount(), 9);

    // Deleting A also takes A1, 1010 and 1020, four records in all. The count includes deleted
    // records and still falls to 5, so the table was packed.
    contextMenu(*editor, QStringLiteral("A"), MNUFLBILDEF::kDelete);
    EXPECT_EQ(elementRecordCount(), 5);
    EXPECT_EQ(storedElements(1), (QList<Element>{{"Summe", 0, "", "ROOT", 1, ""},
                                                 {"B", 0, "", "SUMME", 2, ""},
                                                 {"2010 Straße", 1, "2010", "B", 2, ""}}));
    // Beta's two records survive the pack.
    EXPECT_EQ(storedElements(2).size(), 2);
    EXPECT_EQ(areaEntries(*editor),
              QStringList({"1010 Wohngebiet = 1010", "1020 Mischgebiet = 1020", "3010 Grünfläche = 3010"}));
    EXPECT_EQ(treeLines(*editor), QStringList({"Summe [] 1 bold", "  B [] 1", "    2010 Straße [2010] 2"}));
    // The selection moves to the sum node, and B stays expanded.
    EXPECT_EQ(editor->selectedItem(), item(*editor, QStringLiteral("Summe")));
    EXPECT_TRUE(item(*editor, QStringLiteral("B"))->isExpanded());

    // Built on after the pack, parents still come before their children.
    ui.answerInput(QStringLiteral("C"));
    contextMenu(*editor, QStringLiteral("B"), MNUFLBILDEF::kNewGroup);
    click(*editor, QStringLiteral("C"));
    doubleClickEntry(*editor, QStringLiteral("1010 Wohngebiet"));
    pressOk(*editor);
    editor = openEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(treeLines(*editor), QStringList({"Summe [] 1 bold", "  B [] 1", "    2010 Straße [2010] 2", "    C [] 1",
                                               "      1010 Wohngebiet [1010] 2"}));
}

TEST_F(TwoSchemasTest, DeletingTheSumNodeEmptiesTheSchemaAndAsksForANewSumAtOnce)
{

    // The one queued input answers the prompt for the new sum's name, asked at once after the
    // delete.
    ui.answerInput(QStringLiteral("Neue Summe"));
    contextMenu(*editor, QStringLiteral("Summe"), MNUFLBILDEF::kDelete);
    ASSERT_EQ(ui.prompts().size(), 1);
    EXPECT_EQ(ui.prompts().first().prompt, "Bitte geben Sie die Bezeichnung für die Flächenbilanz-Summe ein");
    EXPECT_EQ(storedElements(1), (QList<Element>{{"Neue Summe", 0, "", "ROOT", 1, ""}}));
    // The new sum node shows "[0]", where a node read from the table shows "[]".
    EXPECT_EQ(treeLines(*editor), QStringList{"Neue Summe [0] 1 bold"});
    EXPECT_EQ(areaEntries(*editor).size(), 4);
    // Three records: the new sum node and Beta's two. Alpha's seven old records were packed away.
    EXPECT_EQ(elementRecordCount(), 3);
}

TEST_F(TwoSchemasTest, WithoutTheFileLockTheDeletedRecordsStayHiddenInTheTable)
{
    // Another window holds a record of the other schema: the element deletes
    // go through, the pack does not.
    ElementLock lock(2, QStringLiteral("S"));
    ASSERT_TRUE(lock.locked());

    contextMenu(*editor, QStringLiteral("A"), MNUFLBILDEF::kDelete);
    // Still nine: Alpha's four removed records are marked deleted but stay in the table, and the
    // count includes them.
    EXPECT_EQ(elementRecordCount(), 9);
    EXPECT_EQ(storedElements(1).size(), 3);
    EXPECT_EQ(treeLines(*editor), QStringList({"Summe [] 1 bold", "  B [] 1", "    2010 Straße [2010] 2"}));
    // No message is shown for the pack that could not run.
    EXPECT_TRUE(ui.messages().isEmpty());
}
