// What the user does with the explorer: opening projects by double click,
// the context menu with its captions and states, creating and deleting a
// project, and the poll that shows what the wizard or another window changed.

#include "explorer_fixture.h"

#include "tables/windows/mnuprojektexplorer.h"
#include "tables/windows/projektexplorer.h"
#include "tables/windows/projekttreeitem.h"

#include "projects/pm_tab.h"
#include "projects/tab_zeichn.h"
#include "projects/wdtapm.h"
#include "tables/pm_db.h"

#include "gui/menugetid.h"
#include "gui/mytabcontrol.h"
#include "settings/globals.h"
#include "frame/start/languagelibrary.h"
#include "gui/windowclasses.h"

#include "cadsim/acadapplication.h"
#include "cadsim/acaddocument.h"
#include "platform/winpath/winpath.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <functional>

namespace {

// The project window of a project name that the shell keeps open; null when none.
WDTAPM *openWindow(const MYSHELLWINDOW &shell, const QString &name)
{
    for (const MYSHELLWINDOW::ProjectEntry &entry : shell.APROJEKTE()) {
        if (entry.name == name)
            return qobject_cast<WDTAPM *>(entry.window.data());
    }
    return nullptr;
}

// "symbol of the selected page: files it opened".
QString openedAt(const WDTAPM *window)
{
    if (!window)
        return QStringLiteral("(not open)");
    const MYTABCONTROL *tabs = window->TABCONTROL();
    QStringList opened;
    // A start file a page still holds is one it did not open.
    if (const auto *page = qobject_cast<PM_TAB *>(tabs->currentWidget()); page && !page->startFile().isEmpty())
        opened.append(page->startFile());
    if (const auto *page = qobject_cast<TAB_ZEICHN *>(tabs->currentWidget()); page && !page->startFile().isEmpty())
        opened.append(page->startFile());
    return tabs->ANAMESYM().value(tabs->currentIndex()) + QStringLiteral(": ") + opened.join(u',');
}

// The drawings the CAD system opened since its journal was cleared.
QStringList drawingsOpened(cadsim::CadSystem &cad)
{
    const QString open = QStringLiteral("AcadDocuments.Open(\"");
    QStringList paths;
    for (const QString &call : cad.journal().calls()) {
        if (call.startsWith(open))
            paths.append(call.mid(open.size()).chopped(2));
    }
    return paths;
}

// The drawing the CAD system shows: its active one while it is visible.
QString drawingShown(const cadsim::CadSystem &cad)
{
    const cadsim::AcadApplication *application = cad.application();
    if (!application || !application->isVisible() || !application->activeDocument())
        return QString();
    return application->activeDocument()->fullName();
}

// The texts of the warnings shown since the mark.
QStringList warningsSince(const kv::ScriptedUi &ui, qsizetype mark)
{
    QStringList texts;
    for (const kv::MessageRequest &request : ui.messages().mid(mark)) {
        if (request.icon == kv::MessageIcon::Warning)
            texts.append(request.text);
    }
    return texts;
}

// Runs a step while a message box is up, as a timer tick arrives inside the
// modal question, then answers as the scripted answers say.
class BoxWithTick : public kv::MessageBoxService
{
public:
    BoxWithTick(kv::MessageBoxService &answers, std::function<void()> whileShown)
        : mAnswers(answers), mWhileShown(std::move(whileShown))
    {
    }

    kv::MessageAnswer show(const kv::MessageRequest &request) override
    {
        mWhileShown();
        return mAnswers.show(request);
    }

private:
    kv::MessageBoxService &mAnswers;
    std::function<void()> mWhileShown;
};

QStringList enabledStates(const MNUPROJEKTEXPLORER *menu)
{
    QStringList states;
    for (const int id : {6235, 6240, 6243})
        states.append(QStringLiteral("%1 %2").arg(id).arg(menu->itemAction(id)->isEnabled()));
    return states;
}

} // namespace

TEST_F(ExplorerTest, DoubleClicksOpenTheProjectAtTheFolderPageWithTheFile)
{
    addProject(QStringLiteral("Altstadt"));
    addProject(QStringLiteral("Deich"));
    addProject(QStringLiteral("Hafen Süd"));
    addProject(QStringLiteral("Texte"));
    writeDrawing(projectFolder(QStringLiteral("Deich"), QStringLiteral("DWG")), QStringLiteral("plan.dwg"));
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    const QList<ProjektTreeItem *> projects = projectItems(explorer);
    ASSERT_EQ(projects.size(), 4);

    // The raster folder opens the page "Raster".
    projects[2]->setExpanded(true);
    doubleClick(explorer->TreeView(), folderItem(projects[2], QStringLiteral("Rasterdaten")));
    EXPECT_EQ(openedAt(openWindow(*shell, QStringLiteral("Hafen Süd"))), QStringLiteral("RASTER: "));

    // A file of the drawings list opens on the drawings page, which shows it
    // in the CAD system; so again with the project open, when the CAD system
    // shows the drawing it has open.
    projects[1]->setExpanded(true);
    click(explorer->TreeView(), folderItem(projects[1], QStringLiteral("Zeichnungen")));
    const QString plan = QStringLiteral("C:\\ZONARA\\PROJEKTE\\Deich\\DWG\\plan.dwg");
    cad.journal().clear();
    // The CAD system's first start extends its support path and says so.
    ui.answerMessage(kv::MessageAnswer::Ok);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        const qsizetype shown = ui.messages().size();
        doubleClick(explorer->ListView(), explorer->ListView()->topLevelItem(0));
        EXPECT_EQ(openedAt(openWindow(*shell, QStringLiteral("Deich"))), QStringLiteral("ZEICHNUNGEN: "));
        EXPECT_EQ(drawingShown(cad), plan);
        EXPECT_EQ(warningsSince(ui, shown), QStringList());
    }
    EXPECT_EQ(drawingsOpened(cad), QStringList{plan});
    EXPECT_EQ(shell->APROJEKTE().size(), 2);

    // A project named like a folder opens at that page.
    doubleClick(explorer->TreeView(), projects[3]);
    EXPECT_EQ(openedAt(openWindow(*shell, QStringLiteral("Texte"))), QStringLiteral("TEXTE: "));

    // A project of the list of all projects opens at its information page.
    click(explorer->TreeView(), explorer->TreeView()->topLevelItem(0));
    ASSERT_EQ(listColumn(explorer).value(0), QStringLiteral("Altstadt"));
    doubleClick(explorer->ListView(), explorer->ListView()->topLevelItem(0));
    EXPECT_EQ(openedAt(openWindow(*shell, QStringLiteral("Altstadt"))), QStringLiteral("TAB_INFO: "));
    EXPECT_EQ(shell->APROJEKTE().size(), 4);
}

TEST_F(ExplorerTest, TheContextMenuHasItsItemsCaptionsAndHelpTexts)
{
    addProject(QStringLiteral("Hafen Süd"));
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    const MNUPROJEKTEXPLORER *menu = explorer->menu();
    ASSERT_TRUE(menu);

    QStringList lines;
    std::function<void(const QMenu *, const QString &)> dump = [&](const QMenu *popup, const QString &indent) {
        for (const QAction *action : popup->actions()) {
            if (action->isSeparator()) {
                lines.append(indent + QStringLiteral("---"));
                continue;
            }
            lines.append(QStringLiteral("%1%2 %3 %4 | %5")
                             .arg(indent)
                             .arg(action->data().toInt())
                             .arg(menu->label(action->data().toInt()).NameSym, action->text(), action->whatsThis()));
            if (action->menu())
                dump(action->menu(), indent + QStringLiteral("  "));
        }
    };
    EXPECT_EQ(menu->contextMenu(), menu->popupMenu(6234));
    dump(menu->contextMenu(), {});
    EXPECT_EQ(lines, (QStringList{
                         "6235 PROJEKTOEFFNEN Projekt &öffnen | Markiertes Projekt öffnen",
                         "6236 DATEIPROJEKTNEU Projekt &neu | Neues Projekt erstellen",
                         "---",
                         "6238 X_PROJEKTE_EXPORTIEREN Projekte e&xportieren | ",
                         "  6239 EXPORTALLPROJECTS &Alle Projekte... | ",
                         "  6240 EXPORTCURRENTPROJECT &Markiertes Projekt... | ",
                         "6241 IMPORTPROJECTS Projekte &importieren... | ",
                         "---",
                         "6243 PROJEKTLOESCHEN Projekt &löschen | Markiertes Projekt löschen",
                     }));
    EXPECT_EQ(MENUGETID(menu, u"PROJEKTLOESCHEN"), 6243);

    // The tree pane shows it on the context-menu request.
    const QPoint point(10, 10);
    QContextMenuEvent request(QContextMenuEvent::Mouse, point, explorer->TreeView()->viewport()->mapToGlobal(point));
    QApplication::sendEvent(explorer->TreeView()->viewport(), &request);
    EXPECT_TRUE(menu->contextMenu()->isVisible());
    menu->contextMenu()->hide();

    // With the English language table the captions are its texts.
    globals().ghLanguageLib = frame::loadLanguageLibrary(QStringLiteral("ZA_ENGLISH.TXT"));
    ASSERT_TRUE(globals().ghLanguageLib);
    const MNUPROJEKTEXPLORER english(nullptr);
    globals().ghLanguageLib.reset();
    QStringList captions;
    for (const int id : {6235, 6236, 6238, 6239, 6240, 6241, 6243})
        captions.append(english.itemAction(id)->text());
    EXPECT_EQ(captions, (QStringList{"&Open project", "&New project", "E&xport projects", "&All projects...",
                                     "&Selected project...", "&Import projects...", "&Delete project"}));
}

TEST_F(ExplorerTest, ClicksSetTheProjectAndTheItemsForIt)
{
    addProject(QStringLiteral("Hafen Süd"));
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    ProjektTreeItem *project = projectItems(explorer).value(0);
    ASSERT_TRUE(project);
    project->setExpanded(true);
    QTreeWidgetItem *root = explorer->TreeView()->topLevelItem(0);
    const QStringList enabled{"6235 1", "6240 1", "6243 1"};
    const QStringList disabled{"6235 0", "6240 0", "6243 0"};

    EXPECT_EQ(enabledStates(explorer->menu()), enabled);
    click(explorer->TreeView(), project);
    EXPECT_EQ(explorer->cProjekt(), QStringLiteral("Hafen Süd"));
    click(explorer->TreeView(), root);
    EXPECT_TRUE(explorer->cProjekt().isEmpty());
    EXPECT_EQ(enabledStates(explorer->menu()), disabled);
    // A project item enables them again, as a folder item does.
    click(explorer->TreeView(), project);
    EXPECT_EQ(enabledStates(explorer->menu()), enabled);
    click(explorer->TreeView(), root);
    click(explorer->TreeView(), folderItem(project, QStringLiteral("Texte")));
    EXPECT_EQ(enabledStates(explorer->menu()), enabled);
    EXPECT_EQ(explorer->cProjekt(), QStringLiteral("Hafen Süd"));

    // Open runs the shell's command with the project and the information page.
    explorer->menu()->itemAction(6235)->trigger();
    EXPECT_EQ(openedAt(openWindow(*shell, QStringLiteral("Hafen Süd"))), QStringLiteral("TAB_INFO: "));
}

// The context menu follows the item it is opened on, by mouse or by key:
// that item becomes the chosen one, and its commands act on it.
TEST_F(ExplorerTest, TheContextMenuFollowsTheItemItIsOpenedOnByMouseAndByKey)
{
    addProject(QStringLiteral("Hafen Süd"));
    addProject(QStringLiteral("Werft"));
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    QTreeWidget *tree = explorer->TreeView();
    QTreeWidgetItem *root = tree->topLevelItem(0);
    const QList<ProjektTreeItem *> projects = projectItems(explorer);
    ASSERT_EQ(projects.size(), 2);
    QMenu *menu = explorer->menu()->contextMenu();
    const QStringList enabled{"6235 1", "6240 1", "6243 1"};
    const QStringList disabled{"6235 0", "6240 0", "6243 0"};

    struct Opening
    {
        const char *how;
        std::function<void(QTreeWidgetItem *)> open;
    };
    const Opening openings[] = {
        {"right mouse button",
         [&](QTreeWidgetItem *item) {
             const QPoint point = tree->visualItemRect(item).center();
             QTest::mousePress(tree->viewport(), Qt::RightButton, {}, point);
             QContextMenuEvent request(QContextMenuEvent::Mouse, point, tree->viewport()->mapToGlobal(point));
             QApplication::sendEvent(tree->viewport(), &request);
         }},
        {"context-menu key",
         [&](QTreeWidgetItem *item) {
             tree->setCurrentItem(item);
             QTest::keyClick(tree, Qt::Key_Menu);
         }},
        {"Shift+F10",
         [&](QTreeWidgetItem *item) {
             tree->setCurrentItem(item);
             QTest::keyClick(tree, Qt::Key_F10, Qt::ShiftModifier);
         }},
        {"the platform's keyboard request",
         [&](QTreeWidgetItem *item) {
             tree->setCurrentItem(item);
             QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), tree->mapToGlobal(QPoint()));
             QApplication::sendEvent(tree, &request);
         }},
    };
    for (const Opening &opening : openings) {
        SCOPED_TRACE(opening.how);
        click(tree, root);
        ASSERT_EQ(enabledStates(explorer->menu()), disabled);
        opening.open(projects[1]);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(enabledStates(explorer->menu()), enabled);
        EXPECT_EQ(explorer->cProjekt(), QStringLiteral("Werft"));
        menu->hide();

        opening.open(root);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(enabledStates(explorer->menu()), disabled);
        menu->hide();
    }

    // Opened on the first project after the root, its Open opens that project.
    click(tree, root);
    tree->setCurrentItem(projects[0]);
    QTest::keyClick(tree, Qt::Key_F10, Qt::ShiftModifier);
    explorer->menu()->itemAction(6235)->trigger();
    menu->hide();
    EXPECT_EQ(openedAt(openWindow(*shell, QStringLiteral("Hafen Süd"))), QStringLiteral("TAB_INFO: "));
}

// Enter opens what a double click opens: a project, a folder's page, a file.
TEST_F(ExplorerTest, EnterOpensTheProjectTheFolderPageOrTheFile)
{
    addProject(QStringLiteral("Deich"));
    addProject(QStringLiteral("Hafen"));
    addProject(QStringLiteral("Werft"));
    writeDrawing(projectFolder(QStringLiteral("Werft"), QStringLiteral("DWG")), QStringLiteral("PLAN1.DWG"));
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    QTreeWidget *tree = explorer->TreeView();
    const QList<ProjektTreeItem *> projects = projectItems(explorer);
    ASSERT_EQ(projects.size(), 3);

    tree->setFocus();
    tree->setCurrentItem(projects[0]);
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(openedAt(openWindow(*shell, QStringLiteral("Deich"))), QStringLiteral("TAB_INFO: "));

    projects[1]->setExpanded(true);
    tree->setCurrentItem(folderItem(projects[1], QStringLiteral("Texte")));
    QTest::keyClick(tree, Qt::Key_Enter);
    EXPECT_EQ(openedAt(openWindow(*shell, QStringLiteral("Hafen"))), QStringLiteral("TEXTE: "));

    // The root opens nothing.
    tree->setCurrentItem(tree->topLevelItem(0));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(shell->APROJEKTE().size(), 2);

    // A file of the list.
    projects[2]->setExpanded(true);
    tree->setCurrentItem(folderItem(projects[2], QStringLiteral("Zeichnungen")));
    ASSERT_EQ(listColumn(explorer), QStringList{"PLAN1.DWG"});
    explorer->ListView()->setCurrentItem(explorer->ListView()->topLevelItem(0));
    const qsizetype shown = ui.messages().size();
    ui.answerMessage(kv::MessageAnswer::Ok);
    QTest::keyClick(explorer->ListView(), Qt::Key_Return);
    EXPECT_EQ(openedAt(openWindow(*shell, QStringLiteral("Werft"))), QStringLiteral("ZEICHNUNGEN: "));
    EXPECT_EQ(drawingShown(cad), QStringLiteral("C:\\ZONARA\\PROJEKTE\\Werft\\DWG\\PLAN1.DWG"));
    EXPECT_EQ(warningsSince(ui, shown), QStringList());
}

TEST_F(ExplorerTest, NewProjectIsTheShellsCommand)
{
    QList<QWidget *> owners;
    frame::WindowClasses::instance().add(QStringLiteral("WDTAPROJEKTNEU"), [&](QWidget *owner) {
        owners.append(owner);
        return new QWidget(owner);
    });
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);

    explorer->menu()->itemAction(6236)->trigger();

    frame::WindowClasses::instance().remove(u"WDTAPROJEKTNEU");
    EXPECT_EQ(owners, (QList<QWidget *>{shell.get()}));
}

TEST_F(ExplorerTest, DeletingRemovesTheChosenRecordUnderItsLockAndKeepsTheFolders)
{
    const qint64 hafen = addProject(QStringLiteral("Hafen Süd"));
    const qint64 first = addProject(QStringLiteral("Zentrum"));
    const qint64 second = addProject(QStringLiteral("Zentrum"));
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    auto chooseAndDelete = [&](int index) {
        click(explorer->TreeView(), projectItems(explorer).value(index));
        explorer->menu()->itemAction(6243)->trigger();
    };

    // An open project is refused.
    shell->DATEIPROJEKTBEARBEITEN(QStringLiteral("Hafen Süd"));
    ui.answerMessage(kv::MessageAnswer::Ok);
    chooseAndDelete(0);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().last().text, QStringLiteral("Ein geöffnetes Projekt kann nicht gelöscht werden!"));
    EXPECT_EQ(ui.messages().last().caption, QStringLiteral("Projekt löschen"));
    EXPECT_TRUE(recordAlive(hafen));

    // No keeps it.
    ui.answerMessage(kv::MessageAnswer::No);
    chooseAndDelete(2);
    EXPECT_EQ(ui.messages().last().text, QStringLiteral("Wollen Sie das Projekt Zentrum wirklich löschen?"));
    EXPECT_EQ(ui.messages().last().caption, QStringLiteral("Projekt löschen"));
    EXPECT_EQ(ui.messages().last().buttons, kv::MessageButtons::YesNo);
    EXPECT_EQ(ui.messages().last().defaultButton, kv::MessageAnswer::No);
    EXPECT_TRUE(recordAlive(second));

    // While another handle holds its lock nothing is deleted, which the user
    // is told; the tree is rebuilt.
    PM_DB other;
    other.goTo(second);
    ASSERT_TRUE(other.lockRecord());
    const MNUPROJEKTEXPLORER *before = explorer->menu();
    ui.answerMessage(kv::MessageAnswer::Yes);
    ui.answerMessage(kv::MessageAnswer::Ok);
    chooseAndDelete(2);
    EXPECT_EQ(ui.messages().last().text,
              QStringLiteral("Das Projekt Zentrum wird gerade bearbeitet und konnte nicht gelöscht werden!"));
    EXPECT_TRUE(recordAlive(second));
    EXPECT_NE(explorer->menu(), before);
    EXPECT_EQ(projectItems(explorer).size(), 3);
    other.unlock();

    // Of two projects of one name, the chosen one goes; its folders stay.
    ui.answerMessage(kv::MessageAnswer::Yes);
    chooseAndDelete(2);
    EXPECT_FALSE(recordAlive(second));
    EXPECT_TRUE(recordAlive(first));
    ASSERT_EQ(projectItems(explorer).size(), 2);
    EXPECT_EQ(projectItems(explorer).value(1)->recNo(), first);
    EXPECT_TRUE(winpath::Environment::instance().isDir(projectFolder(QStringLiteral("Zentrum"), QStringLiteral("DWG"))));
    other.Close();
}

TEST_F(ExplorerTest, ThePollShowsChangesOfTheRegisterOnceTheShellFlagsThem)
{
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    click(explorer->TreeView(), explorer->TreeView()->topLevelItem(0));
    const MNUPROJEKTEXPLORER *before = explorer->menu();

    // The wizard appends a project; without the flag nothing happens.
    addProject(QStringLiteral("Neubaugebiet"));
    explorer->pollRegister();
    EXPECT_TRUE(projectItems(explorer).isEmpty());

    shell->PROJEKTCHANGED(true);
    explorer->pollRegister();
    ASSERT_EQ(projectItems(explorer).size(), 1);
    EXPECT_EQ(projectItems(explorer).first()->TextValue(), QStringLiteral("Neubaugebiet"));
    EXPECT_FALSE(shell->PROJEKTCHANGED());
    // A fresh menu with every item enabled.
    EXPECT_NE(explorer->menu(), before);
    EXPECT_EQ(enabledStates(explorer->menu()), (QStringList{"6235 1", "6240 1", "6243 1"}));
}

TEST_F(ExplorerTest, ATickDuringTheQuestionOfARebuildChangesNothing)
{
    const qint64 altstadt = addProject(QStringLiteral("Altstadt"), false);
    const qint64 deich = addProject(QStringLiteral("Deich"), false, QString());
    addProject(QStringLiteral("Hafen Süd"));
    ui.answerMessage(kv::MessageAnswer::No);
    ui.answerMessage(kv::MessageAnswer::No);
    PROJEKTEXPLORER *explorer = openExplorer();
    ASSERT_TRUE(explorer);
    ASSERT_EQ(ui.messages().size(), 2);

    // The next rebuild asks again; inside the first question the shell is
    // flagged again and the timer ticks.
    int ticks = 0;
    BoxWithTick box(ui, [&] {
        if (ticks++ > 0)
            return;
        shell->PROJEKTCHANGED(true);
        explorer->pollRegister();
    });
    const kv::UiScope scope({.messages = &box});
    ui.answerMessage(kv::MessageAnswer::Yes);
    ui.answerMessage(kv::MessageAnswer::No);
    shell->PROJEKTCHANGED(true);
    explorer->pollRegister();

    // Two questions, no third: the one asked about Altstadt deleted Altstadt.
    EXPECT_EQ(ui.messages().size(), 4);
    EXPECT_TRUE(ui.messages().at(2).text.contains(u"Projekt Altstadt "));
    EXPECT_TRUE(ui.messages().at(3).text.contains(u"Projekt Deich "));
    EXPECT_FALSE(recordAlive(altstadt));
    EXPECT_TRUE(recordAlive(deich));
    QStringList names;
    for (const ProjektTreeItem *item : projectItems(explorer))
        names.append(item->TextValue());
    EXPECT_EQ(names, (QStringList{"Deich", "Hafen Süd"}));
    // The flag set meanwhile waits for the next tick.
    EXPECT_TRUE(shell->PROJEKTCHANGED());
}
