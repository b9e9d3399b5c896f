// The schema editor through the menu and its controls: opening, the form, and
// a schema built three levels deep that comes back the same.

#include "editorfixture.h"

#include "balances/editor/mnuflbildef.h"
#include "balances/editor/wdtaflbildef.h"

#include "platform/winpath/winpath.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using namespace editortest;

namespace {

// Designation rows given out of order; the entries with a third field of 2 or 0 do not appear in
// kAllAreas, so only the other four are offered as areas.
const QList<Designation> kDesignations = {{"3010", "Grünfläche"},
                                          {"1020", "Mischgebiet"},
                                          {"1010", "Wohngebiet"},
                                          {"7010", "Baugrenze", 2},
                                          {"1000", "Bauflächen", 0},
                                          {"2010", "Straßenverkehrsfläche"}};

// The area list as the editor shows it: sorted by code, each entry "code name" followed by its
// stored code.
const QStringList kAllAreas = {"1010 Wohngebiet = 1010", "1020 Mischgebiet = 1020",
                               "2010 Straßenverkehrsfläche = 2010", "3010 Grünfläche = 3010"};

// Reads the process-wide current folder from the winpath environment, which the tests switch and
// then check.
QString currentDir()
{
    return winpath::Environment::instance().currentDir();
}

} // namespace

TEST_F(EditorTest, TheMenuItemRefusesWhileABalanceIsShownAndElseOpensANewEditorEachTime)
{
    writeDesignations(kDesignations);
    // Marks a balance as shown; while it is set, the menu item only raises a warning owned by the
    // shell, answered by the queued Ok, and opens no editor.
    application->LFLBILOPEN(true);
    ui.answerMessage(kv::MessageAnswer::Ok);
    chooseMenuItem();
    ASSERT_EQ(ui.messages().size(), 1);
    const kv::MessageRequest &refusal = ui.messages().first();
    EXPECT_EQ(refusal.caption, "Flächenbilanz");
    EXPECT_EQ(refusal.icon, kv::MessageIcon::Warning);
    EXPECT_EQ(refusal.buttons, kv::MessageButtons::Ok);
    EXPECT_EQ(refusal.owner, shell.get());
    EXPECT_EQ(refusal.text, "Ich kann die Flächenbilanzverwaltung nicht laden,\r\nwenn eine Flächenbilanz angezeigt "
                            "wird!\r\nBitte schließen Sie das Flächenbilanzfenster!");
    EXPECT_TRUE(editors().isEmpty());

    // Another folder current: the schema tables are still the work folder's,
    // which is current again afterwards.
    application->LFLBILOPEN(false);
    winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\ZONARA\\SYS"));
    WDTAFLBILDEF *first = openEditor();
    ASSERT_TRUE(first);
    // Opening makes the work folder current again: the start drive plus start directory that the
    // fixture sets, with a trailing backslash.
    EXPECT_EQ(currentDir(), "C:\\ZONARA\\DBK\\");
    winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\ZONARA\\SYS"));
    WDTAFLBILDEF *second = openEditor();
    // Each choice of the menu item gives a new window rather than raising the existing one.
    EXPECT_NE(first, second);
    EXPECT_EQ(currentDir(), "C:\\ZONARA\\DBK\\");
    // The schema table is created in the work folder only, even though another folder was current
    // when the editor opened.
    EXPECT_TRUE(winpath::Environment::instance().isFile(QStringLiteral("C:\\ZONARA\\DBK\\FLBILDEF.DBF")));
    EXPECT_FALSE(winpath::Environment::instance().isFile(QStringLiteral("C:\\ZONARA\\SYS\\FLBILDEF.DBF")));
    EXPECT_EQ(first->windowTitle(), "Flächenbilanzen verwalten");
    EXPECT_TRUE(first->isVisible());

    // Without any schema nothing is asked and nothing written; the list holds
    // the areas only, sorted.
    EXPECT_TRUE(treeLines(*first).isEmpty());
    // No element records are written when no schema exists.
    EXPECT_EQ(elementRecordCount(), 0);
    EXPECT_EQ(areaEntries(*first), kAllAreas);
    // Still only the earlier refusal: opening without schemas asks nothing.
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(EditorTest, TheFormFollowsTheWindowsEdgesAndTheContextMenuHoldsItsTwoItems)
{
    WDTAFLBILDEF *editor = openEditor();
    ASSERT_TRUE(editor);
    // The size hint is given in the editor's dialog units, 349 by 256.
    EXPECT_EQ(editor->sizeHint(), editor->units().size(349, 256));
    EXPECT_EQ(editor->findChild<QGroupBox *>(QStringLiteral("GRBSCHEMA"))->title(), "&Flächenbilanzschema");
    EXPECT_EQ(editor->findChild<QGroupBox *>(QStringLiteral("GRBFLAECHEN"))->title(), "Flächen");
    EXPECT_EQ(editor->findChild<QPushButton *>(QStringLiteral("PBNEU"))->text(), "&Neu...");
    EXPECT_EQ(editor->findChild<QPushButton *>(QStringLiteral("PBLOESCHEN"))->text(), "&Löschen");
    EXPECT_EQ(editor->findChild<QPushButton *>(QStringLiteral("PBABBRUCH"))->text(), "&Ok");
    EXPECT_TRUE(editor->findChild<QComboBox *>(QStringLiteral("CMBSCHEMA"))->isEditable());
    EXPECT_FALSE(newEnabled(*editor));

    // Looks up a control by object name and returns its geometry relative to its parent, so the
    // checks below compare positions before and after the resize.
    const auto geometryOf = [&](const char *name) { return editor->findChild<QWidget *>(QLatin1StringView(name))->geometry(); };
    const QRect box = geometryOf("CMBSCHEMA");
    const QRect tree = geometryOf("TRVSCHEMA");
    const QRect frame = geometryOf("GRBFLAECHEN");
    const QRect list = geometryOf("LSTFLAECHEN");
    const QRect ok = geometryOf("PBABBRUCH");
    const QSize before = editor->size();
    // Growing the parent by 120 by 80 must grow the editor by exactly that much; this is asserted
    // first so the anchor checks measure a known change.
    editor->parentWidget()->resize(editor->parentWidget()->size() + QSize(120, 80));
    const QSize grown = editor->size() - before;
    ASSERT_EQ(grown, QSize(120, 80));
    // The schema box keeps its place and size, and the tree grows both ways. The area frame and
    // list move right by 120 and grow only in height, and Ok moves by the full change.
    EXPECT_EQ(geometryOf("CMBSCHEMA"), box);
    EXPECT_EQ(geometryOf("TRVSCHEMA"), QRect(tree.topLeft(), tree.size() + grown));
    EXPECT_EQ(geometryOf("GRBFLAECHEN"), QRect(frame.topLeft() + QPoint(120, 0), frame.size() + QSize(0, 80)));
    EXPECT_EQ(geometryOf("LSTFLAECHEN"), QRect(list.topLeft() + QPoint(120, 0), list.size() + QSize(0, 80)));
    EXPECT_EQ(geometryOf("PBABBRUCH"), QRect(ok.topLeft() + QPoint(120, 80), ok.size()));

    // Separators are recorded as "---" so the menu's whole layout compares as one list.
    QStringList items;
    for (const QAction *action : editor->contextMenu()->contextMenu()->actions())
        items.append(action->isSeparator() ? QStringLiteral("---") : action->text());
    EXPECT_EQ(items, (QStringList{"&Neue Gruppe", "---", "&Löschen"}));
    // Each menu id's label carries the name of the slot it stands for.
    EXPECT_EQ(editor->contextMenu()->label(MNUFLBILDEF::kNewGroup).NameSym, "NEUEGRUPPE");
    EXPECT_EQ(editor->contextMenu()->label(MNUFLBILDEF::kDelete).NameSym, "DELETEELEM");
}

TEST_F(EditorTest, ASchemaBuiltThreeLevelsDeepComesBackTheSameWhenOpenedAgain)
{
    writeDesignations(kDesignations);
    WDTAFLBILDEF *editor = openEditor();
    ASSERT_TRUE(editor);
    // Typing a schema name enables "&Neu...", which was disabled in the empty editor.
    typeSchemaName(*editor, QStringLiteral("Bilanz A"));
    EXPECT_TRUE(newEnabled(*editor));
    // The answer is queued before the press because the prompt is answered from the queue while
    // the press runs.
    ui.answerInput(QStringLiteral("Gesamtfläche"));
    press(*editor, QStringLiteral("PBNEU"));
    EXPECT_FALSE(newEnabled(*editor));
    ASSERT_EQ(ui.prompts().size(), 1);
    EXPECT_EQ(ui.prompts().first().prompt, "Bitte geben Sie die Bezeichnung für die Flächenbilanz-Summe ein");
    EXPECT_EQ(ui.prompts().first().caption, "Flächenbilanzen verwalten") << "the editor's caption";
    EXPECT_FALSE(ui.prompts().first().masked);
    // The counter "BIL_NR" was missing and starts.
    EXPECT_EQ(storedSchemas(), QStringList{"1 Bilanz A"});

    // Queues the group's name, then chooses "&Neue Gruppe" from the parent's context menu, so the
    // prompt raised there finds its answer.
    const auto newGroup = [&](const QString &parent, const QString &name) {
        ui.answerInput(name);
        contextMenu(*editor, parent, MNUFLBILDEF::kNewGroup);
    };
    newGroup(QStringLiteral("Gesamtfläche"), QStringLiteral("Bauflächen"));
    newGroup(QStringLiteral("Bauflächen"), QStringLiteral("Wohnbauflächen"));
    newGroup(QStringLiteral("Wohnbauflächen"), QStringLiteral("Reine Wohngebiete"));
    EXPECT_EQ(ui.prompts().last().prompt, "Bitte geben Sie die Bezeichnung für die neue Gruppe ein");
    EXPECT_EQ(ui.prompts().last().caption, "Flächenbilanzen verwalten");
    // Selecting a group and then double-clicking an area appends the area under that group and
    // removes its entry from the list, leaving the two entries in areas.
    click(*editor, QStringLiteral("Reine Wohngebiete"));
    doubleClickEntry(*editor, QStringLiteral("1010 Wohngebiet"));
    click(*editor, QStringLiteral("Gesamtfläche"));
    doubleClickEntry(*editor, QStringLiteral("2010 Straßenverkehrsfläche"));

    // Each line shows text, [value] and image: the sum node has value 0, image 1 and bold; groups
    // have GRUP and image 1; areas have their code and image 2.
    const QStringList tree = {"Gesamtfläche [0] 1 bold",
                              "  Bauflächen [GRUP] 1",
                              "    Wohnbauflächen [GRUP] 1",
                              "      Reine Wohngebiete [GRUP] 1",
                              "        1010 Wohngebiet [1010] 2",
                              "  2010 Straßenverkehrsfläche [2010] 2"};
    EXPECT_EQ(treeLines(*editor), tree);
    const QStringList areas = {"1020 Mischgebiet = 1020", "3010 Grünfläche = 3010"};
    EXPECT_EQ(areaEntries(*editor), areas);
    // Fields are name, kind, code, parent name in upper case, level and parent code. The level is
    // 1 only under ROOT. The parent code is the parent item's value when the element was added:
    // "GRUP" for a group, "0" for the sum node.
    const QList<Element> stored = {{"Gesamtfläche", 0, "", "ROOT", 1, ""},
                                   {"Bauflächen", 0, "", "GESAMTFLÄCHE", 2, ""},
                                   {"Wohnbauflächen", 0, "", "BAUFLÄCHEN", 2, ""},
                                   {"Reine Wohngebiete", 0, "", "WOHNBAUFLÄCHEN", 2, ""},
                                   {"1010 Wohngebiet", 1, "1010", "REINE WOHNGEBIETE", 2, "GRUP"},
                                   {"2010 Straßenverkehrsfläche", 1, "2010", "GESAMTFLÄCHE", 2, "0"}};
    EXPECT_EQ(storedElements(1), stored);

    // Closed and opened again: the same tree (the values read from the table:
    // empty for the sum node and the groups), the same list, all expanded and
    // the sum node selected.
    pressOk(*editor);
    // Ok closes the editor, and pressOk deletes the closed window, so the shell lists no editor
    // afterwards.
    EXPECT_TRUE(editors().isEmpty());
    editor = openEditor();
    ASSERT_TRUE(editor);
    // Read back, the sum node and the groups show empty values, so areas appended now store an
    // empty parent code, as the last check shows.
    EXPECT_EQ(treeLines(*editor), QStringList({"Gesamtfläche [] 1 bold", "  Bauflächen [] 1", "    Wohnbauflächen [] 1",
                                               "      Reine Wohngebiete [] 1", "        1010 Wohngebiet [1010] 2",
                                               "  2010 Straßenverkehrsfläche [2010] 2"}));
    EXPECT_EQ(areaEntries(*editor), areas);
    EXPECT_EQ(editor->selectedItem(), item(*editor, QStringLiteral("Gesamtfläche")));
    EXPECT_TRUE(item(*editor, QStringLiteral("Reine Wohngebiete"))->isExpanded());

    // An area appended to a group read from the table gets its empty value.
    click(*editor, QStringLiteral("Bauflächen"));
    doubleClickEntry(*editor, QStringLiteral("1020 Mischgebiet"));
    EXPECT_EQ(storedElements(1).last(), (Element{"1020 Mischgebiet", 1, "1020", "BAUFLÄCHEN", 2, ""}));
    // Every queued input and answer was used up, so each prompt the test expected really came.
    EXPECT_EQ(ui.pendingAnswers(), 0);
}

TEST_F(EditorTest, AnAreaGoesOnlyIntoAGroupAndAGroupOnlyUnderAGroup)
{
    writeDesignations(kDesignations);
    // Schema 4 holds a sum node under ROOT with one area under it.
    writeSchema(4, QStringLiteral("Bilanz"), {{"Summe", 0, "", "ROOT"}, {"1010 Wohngebiet", 1, "1010", "SUMME"}});
    WDTAFLBILDEF *editor = openEditor();
    ASSERT_TRUE(editor);
    // A snapshot to prove that the refused and cancelled actions below write nothing.
    const QList<Element> before = storedElements(4);

    click(*editor, QStringLiteral("1010 Wohngebiet"));
    // Queues Ok for the warning raised when an area rather than a group is selected.
    ui.answerMessage(kv::MessageAnswer::Ok);
    doubleClickEntry(*editor, QStringLiteral("1020 Mischgebiet"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().last().text, "Sie müssen eine Gruppe markieren, um Flächen anzufügen!");
    EXPECT_EQ(ui.messages().last().caption, "Flächenbilanz");
    EXPECT_EQ(ui.messages().last().icon, kv::MessageIcon::Warning);
    // With an area selected, "&Neue Gruppe" is disabled and "&Löschen" stays enabled.
    EXPECT_FALSE(editor->contextMenu()->itemAction(MNUFLBILDEF::kNewGroup)->isEnabled());
    EXPECT_TRUE(editor->contextMenu()->itemAction(MNUFLBILDEF::kDelete)->isEnabled());
    ui.answerMessage(kv::MessageAnswer::Ok);
    // Calling the slot directly bypasses the disabled menu item; the slot still refuses, with its
    // own warning.
    editor->NEUEGRUPPE();
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages().last().text, "Eine Fläche kann keine Untergruppe besitzen!");

    click(*editor, QStringLiteral("Summe"));
    EXPECT_TRUE(editor->contextMenu()->itemAction(MNUFLBILDEF::kNewGroup)->isEnabled());
    // A cancelled prompt creates nothing.
    ui.cancelInput();
    contextMenu(*editor, QStringLiteral("Summe"), MNUFLBILDEF::kNewGroup);
    EXPECT_EQ(storedElements(4), before);
    // Three entries: the four areas minus 1010, which the schema already holds.
    EXPECT_EQ(areaEntries(*editor).size(), 3);
}
