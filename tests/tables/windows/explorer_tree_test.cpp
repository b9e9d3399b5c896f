// The explorer's tree as the shell opens it: which projects it shows, which
// it asks about, what the answers do to their records, the items' symbols,
// texts and images, the window itself, and the tree of an empty register.

#include "explorer_fixture.h"

#include "tables/windows/mnuprojektexplorer.h"
#include "tables/windows/projektexplorer.h"
#include "tables/windows/projekttreeitem.h"

#include "platform/winpath/winpath.h"

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString kQuestionEnd = QStringLiteral(
    "Wenn Sie das Projekt löschen wollen, wählen Sie bitte die Schaltfläche 'Ja', wenn Sie das Projekt trotzdem "
    "in der Liste sehen wollen, wählen Sie bitte die Schaltflächen 'Nein'");

// One project of the work folder, in name order: its drawings folder, its
// creator, the answer to the question about it (none: not asked), and where
// it is found afterwards.
struct ProjectCase
{
    const char *name;
    bool folder;
    const char *creator;
    std::optional<kv::MessageAnswer> answer;
    bool inTree;
    bool inList;
    bool recordKept;
};

using kv::MessageAnswer;

const ProjectCase kCases[] = {
    // Missing and made here (the name in another case): Yes deletes the record.
    {"Altstadt", false, "pc1", MessageAnswer::Yes, false, false, false},
    // Missing and made on "PC" while this is "PC1": not this computer's.
    {"Bahnhof", false, "PC", std::nullopt, false, false, true},
    // Missing and nobody named: asked on every computer; No keeps it in the tree.
    {"Deich", false, "", MessageAnswer::No, true, false, true},
    {"Hafen Süd", true, "PC1", std::nullopt, true, true, true},
    // Two projects of one name.
    {"Zentrum", true, "PC1", std::nullopt, true, true, true},
    {"Zentrum", true, "PC1", std::nullopt, true, true, true},
};

} // namespace

TEST_F(ExplorerTest, ShowsThisComputersProjectsAndAsksAboutItsOwnMissingFolders)
{
    QList<qint64> records;
    for (const ProjectCase &project : kCases) {
        records.append(addProject(QString::fromUtf8(project.name), project.folder, QString::fromUtf8(project.creator)));
        if (project.answer)
            ui.answerMessage(*project.answer);
    }

    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);

    QStringList asked;
    for (const kv::MessageRequest &request : ui.messages()) {
        asked.append(request.text.section(QStringLiteral("Projekt "), 1).section(QStringLiteral(" ist nicht"), 0, 0));
        EXPECT_EQ(request.caption, QStringLiteral("Projektinformation"));
        EXPECT_EQ(request.icon, kv::MessageIcon::Warning);
        EXPECT_EQ(request.buttons, kv::MessageButtons::YesNo);
        EXPECT_EQ(request.defaultButton, kv::MessageAnswer::No) << "Enter keeps the project";
        EXPECT_EQ(request.owner, explorer);
    }
    EXPECT_EQ(messageTexts().value(0),
              QStringLiteral("Die Verzeichnisstruktur für das Projekt Altstadt ist nicht mehr gültig!\r\n"
                             "Das Verzeichnis für Zeichnungen (C:\\ZONARA\\PROJEKTE\\Altstadt\\DWG\\) existiert "
                             "nicht mehr!\r\n")
                  + kQuestionEnd);

    QStringList expectedAsked, expectedTree, expectedList, treeNames;
    for (const ProjectCase &project : kCases) {
        const QString name = QString::fromUtf8(project.name);
        if (project.answer)
            expectedAsked.append(name);
        if (project.inTree)
            expectedTree.append(name);
        if (project.inList)
            expectedList.append(name);
    }
    for (const ProjektTreeItem *item : projectItems(explorer))
        treeNames.append(item->TextValue());
    EXPECT_EQ(asked, expectedAsked);
    EXPECT_EQ(treeNames, expectedTree);
    EXPECT_EQ(listColumn(explorer), expectedList);
    for (qsizetype i = 0; i < records.size(); ++i)
        EXPECT_EQ(recordAlive(records[i]), kCases[i].recordKept) << kCases[i].name;

    // The two projects of one name keep their own records.
    const QList<ProjektTreeItem *> items = projectItems(explorer);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(itemLine(folderItem(items[2], QStringLiteral("Zeichnungen"))),
              QStringLiteral("ZEICHNUNGEN5 | Zeichnungen | Zentrum | 4/3"));
    EXPECT_EQ(itemLine(folderItem(items[3], QStringLiteral("Zeichnungen"))),
              QStringLiteral("ZEICHNUNGEN6 | Zeichnungen | Zentrum | 4/3"));
    EXPECT_EQ(items[2]->recNo(), records[4]);
    EXPECT_EQ(items[3]->recNo(), records[5]);
}

TEST_F(ExplorerTest, ItemsCarryTheirSymbolsTextsValuesAndImages)
{
    addProject(QStringLiteral("Hafen Süd"));
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);

    auto *root = ProjektTreeItem::of(explorer->TreeView()->topLevelItem(0));
    ASSERT_TRUE(root);
    EXPECT_EQ(itemLine(root), QStringLiteral("PROJEKT | Zonara Korvanel 5-Projekte | Zonara Korvanel 5-Projekte | 0/0"));
    EXPECT_TRUE(root->font(0).bold());
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(root->isRoot());
    EXPECT_EQ(explorer->TreeView()->currentItem(), root);

    ProjektTreeItem *project = projectItems(explorer).value(0);
    ASSERT_TRUE(project);
    EXPECT_TRUE(project->isProject());
    QStringList lines{itemLine(project)};
    for (int i = 0; i < project->childCount(); ++i) {
        const ProjektTreeItem *folder = ProjektTreeItem::of(project->child(i));
        lines.append(itemLine(folder));
        EXPECT_FALSE(folder->isProject() || folder->isRoot());
        EXPECT_FALSE(folder->icon(0).isNull());
    }
    EXPECT_EQ(lines, (QStringList{
                         "P_1000 | Hafen Süd | Hafen Süd | 2/1",
                         "ZEICHNUNGEN1 | Zeichnungen | Hafen Süd | 4/3",
                         "RASTER1 | Rasterdaten | Hafen Süd | 6/5",
                         "SACHDATEN1 | Sachdaten | Hafen Süd | 12/11",
                         "TEXTE1 | Texte | Hafen Süd | 8/7",
                         "TABELLEN1 | Tabellen | Hafen Süd | 10/9",
                         "MULTIMEDIA1 | Multimedia | Hafen Süd | 14/13",
                     }));

    // The user opens and closes the project: the open and the closed project.
    click(explorer->TreeView(), project);
    QTest::keyClick(explorer->TreeView(), Qt::Key_Right);
    EXPECT_TRUE(project->isExpanded());
    EXPECT_EQ(itemLine(project), QStringLiteral("P_1000 | Hafen Süd | Hafen Süd | 1/1"));
    QTest::keyClick(explorer->TreeView(), Qt::Key_Left);
    EXPECT_EQ(itemLine(project), QStringLiteral("P_1000 | Hafen Süd | Hafen Süd | 2/2"));
}

TEST_F(ExplorerTest, IsAChildOfTheShellWithItsCaptionIconAndPanes)
{
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    EXPECT_EQ(explorer->windowTitle(), QStringLiteral("Projekt-Explorer"));
    EXPECT_FALSE(explorer->windowIcon().isNull());
    ASSERT_EQ(shell->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(shell->mdiArea()->subWindowList().first()->widget(), explorer);
    EXPECT_TRUE(explorer->TreeView()->inherits("PROJTREEVIEW"));
    EXPECT_TRUE(explorer->ListView()->inherits("PROJLISTVIEW"));
    EXPECT_EQ(explorer->TreeView()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(explorer->ListView()->dragEnabled());
    EXPECT_NEAR(explorer->GetPaneSize(PROJEKTEXPLORER::kTreePane).width(), explorer->width() / 3.0, 12);

    // A second command brings the one explorer forward; closing it frees the shell's slot.
    shell->DATEIPROJEKTEXPLORER();
    EXPECT_EQ(shell->mdiArea()->subWindowList().size(), 1);
    shell->mdiArea()->subWindowList().first()->close();
    EXPECT_EQ(shell->NPROJEKTLADEN(), nullptr);
}

TEST_F(ExplorerTest, IsCentredInTheShellAlsoWhenTheShellGrowsAfterwards)
{
    // At the start the shell is shown maximised, and may grow only after the
    // explorer showed.
    shell->resize(500, 300);
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    shell->resize(1400, 900);
    QApplication::processEvents();
    const QMdiSubWindow *frame = shell->mdiArea()->subWindowList().value(0);
    ASSERT_TRUE(frame);
    const QPoint offset = frame->geometry().center() - shell->mdiArea()->viewport()->rect().center();
    EXPECT_LE(offset.manhattanLength(), 2);
}

TEST_F(ExplorerTest, AnEmptyRegisterShowsTheRootAloneWithTheProjectItemsDisabled)
{
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    const QTreeWidgetItem *root = explorer->TreeView()->topLevelItem(0);
    ASSERT_TRUE(root);
    EXPECT_EQ(explorer->TreeView()->topLevelItemCount(), 1);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(explorer->ListView()->topLevelItemCount(), 0);

    const MNUPROJEKTEXPLORER *menu = explorer->menu();
    ASSERT_TRUE(menu);
    QStringList enabled;
    for (const int id : {6235, 6236, 6238, 6239, 6240, 6241, 6243})
        enabled.append(QStringLiteral("%1 %2").arg(id).arg(menu->itemAction(id)->isEnabled()));
    EXPECT_EQ(enabled, (QStringList{"6235 0", "6236 1", "6238 1", "6239 0", "6240 0", "6241 1", "6243 0"}));
}

// Folders made by hand, or carried over from Windows, often differ in case
// from what the register holds: each project shows as it would with the
// stored case, and one whose drawings folder is not there in any case is
// asked about as before.
TEST_F(ExplorerTest, FoldersInAnotherCaseThanTheRegisterShowAsInTheStoredCase)
{
    struct Case
    {
        const char *name;
        const char *onDisk; // below C:\ZONARA; empty: nothing made
        std::optional<MessageAnswer> answer;
        bool inTree;
    };
    const Case cases[] = {
        {"Altstadt", "projekte/altstadt/Dwg", std::nullopt, true},
        {"Deich", "projekte/deich", MessageAnswer::No, true},
        {"Hafen Süd", "projekte/HAFEN SÜD/dwg", std::nullopt, true},
        {"Mühle", "projekte/MÜHLE/DWG", std::nullopt, true},
        // "ß" has no capital of its own: "STRASSE" is another folder.
        {"Straße", "projekte/STRASSE/DWG", MessageAnswer::Yes, false},
    };
    const QString zonara = winpath::resolve(QStringLiteral("C:\\ZONARA\\"));
    QStringList expectedTree, expectedList, expectedAsked;
    for (const Case &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        addProject(name, false);
        if (*c.onDisk)
            ASSERT_TRUE(QDir().mkpath(zonara + u'/' + QString::fromUtf8(c.onDisk)));
        if (c.answer) {
            ui.answerMessage(*c.answer);
            expectedAsked.append(name);
        }
        if (c.inTree)
            expectedTree.append(name);
        if (c.inTree && !c.answer)
            expectedList.append(name);
    }

    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);

    QStringList asked, tree;
    for (const kv::MessageRequest &request : ui.messages())
        asked.append(request.text.section(QStringLiteral("Projekt "), 1).section(QStringLiteral(" ist nicht"), 0, 0));
    for (const ProjektTreeItem *item : projectItems(explorer))
        tree.append(item->TextValue());
    EXPECT_EQ(asked, expectedAsked);
    EXPECT_EQ(tree, expectedTree);
    EXPECT_EQ(listColumn(explorer), expectedList);
}

// Every item of a kind shows the one icon of its kind: a register of
// thousands of projects makes no icon per item.
TEST_F(ExplorerTest, ItemsOfAKindShareOneIcon)
{
    for (const char *name : {"Altstadt", "Hafen Süd", "Zentrum"})
        addProject(QString::fromUtf8(name));
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);

    const QList<ProjektTreeItem *> projects = projectItems(explorer);
    ASSERT_EQ(projects.size(), 3);
    for (const ProjektTreeItem *project : projects) {
        SCOPED_TRACE(project->TextValue().toStdString());
        EXPECT_EQ(project->icon(0).cacheKey(), projects[0]->icon(0).cacheKey());
        for (int folder = 0; folder < project->childCount(); ++folder)
            EXPECT_EQ(project->child(folder)->icon(0).cacheKey(), projects[0]->child(folder)->icon(0).cacheKey());
    }
    EXPECT_NE(projects[0]->icon(0).cacheKey(), projects[0]->child(0)->icon(0).cacheKey());
    const QTreeWidget *list = explorer->ListView();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(0)->icon(0).cacheKey(), list->topLevelItem(2)->icon(0).cacheKey());
}
