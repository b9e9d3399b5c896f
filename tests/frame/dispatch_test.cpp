// Menu commands reach the owner's member of the command's name, else a window
// class of that name, else nothing; keys and buttons go the same way.

#include "frame/emptyshellmenu.h"
#include "gui/menudispatch.h"
#include "gui/menugetid.h"
#include "frame/standardshellwindow.h"
#include "frame/stddatawindow.h"
#include "gui/windowclasses.h"

#include "gui/mydialogwindow.h"
#include "platform/automation/automationtags.h"
#include "platform/error/errorhandler.h"

#include "framefixture.h"
#include "sampletable.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// A shell with a few members of the program's shell, which note their calls.
class NotingShell : public STANDARDSHELLWINDOW
{
    Q_OBJECT

public:
    using STANDARDSHELLWINDOW::STANDARDSHELLWINDOW;

    Q_INVOKABLE KV_COMMAND void DATEIPROJEKTEXPLORER() { calls.append(QStringLiteral("DATEIPROJEKTEXPLORER")); }
    Q_INVOKABLE KV_COMMAND void CLOSEPROJEKT() { calls.append(QStringLiteral("CLOSEPROJEKT")); }
    Q_INVOKABLE KV_COMMAND void AUSIS() { calls.append(QStringLiteral("AUSIS")); }
    Q_INVOKABLE KV_COMMAND void GOWWW()
    {
        calls.append(QStringLiteral("GOWWW"));
        kv::raise(kv::Error(QStringLiteral("TEST"), 99, QStringLiteral("Keine Verbindung")));
    }
    // An automation member, not a command: no menu item can reach it.
    Q_INVOKABLE KV_AUTOMATION void EXTRASFLBIL() { calls.append(QStringLiteral("EXTRASFLBIL")); }

    QStringList calls;
};

// A window class a command may name; notes its owner.
class DeleteDialog : public MyDialogWindow
{
    Q_OBJECT

public:
    explicit DeleteDialog(QWidget *owner)
        : MyDialogWindow(owner, QStringLiteral("WDLGPROJEKTLOESCHEN"), false)
    {
        ++created;
    }
    static inline int created = 0;
};

class DispatchTest : public FrameTest
{
protected:
    DispatchTest()
    {
        DeleteDialog::created = 0;
        shell.show();
        QApplication::setActiveWindow(&shell);
    }
    ~DispatchTest() override { frame::WindowClasses::instance().remove(u"WDLGPROJEKTLOESCHEN"); }

    void choose(int id) { shell.shellMenu()->itemAction(id)->trigger(); }

    NotingShell shell;
};

TEST_F(DispatchTest, ItemRunsTheShellMemberOfItsSymbol)
{
    choose(7716);
    choose(7719);
    EXPECT_EQ(shell.calls, QStringList({QStringLiteral("DATEIPROJEKTEXPLORER"), QStringLiteral("CLOSEPROJEKT")}));

    // The tool-bar button is the same command.
    auto *button = qobject_cast<QToolButton *>(
        shell.shellMenu()->ToolBar()->widgetForAction(shell.shellMenu()->itemAction(7721)));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(shell.calls.last(), QStringLiteral("AUSIS"));
}

TEST_F(DispatchTest, SymbolWithoutMemberOpensTheWindowClassWithTheShellAsOwner)
{
    QPointer<QWidget> opened;
    frame::WindowClasses::instance().add(QStringLiteral("wdlgProjektLoeschen"), [&](QWidget *owner) {
        opened = new DeleteDialog(owner);
        return opened.data();
    });
    choose(7718);
    ASSERT_EQ(DeleteDialog::created, 1);
    EXPECT_EQ(opened->parentWidget(), &shell);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_TRUE(shell.calls.isEmpty());
    delete opened.data();
}

TEST_F(DispatchTest, SymbolOfNeitherDoesNothing)
{
    choose(7733); // EXTRASVOREINSTELLUNGEN: no member here and no class registered
    choose(7735); // EXTRASFLBIL: the member is not open to commands
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_TRUE(handled.isEmpty());
    EXPECT_EQ(shell.mdiArea()->subWindowList().size(), 0);
}

TEST_F(DispatchTest, ErrorOfACommandGoesToTheHandlerAndStopsThere)
{
    choose(7751);
    EXPECT_EQ(shell.calls, QStringList(QStringLiteral("GOWWW")));
    ASSERT_FALSE(handled.isEmpty());
    EXPECT_EQ(handled.first().description(), QStringLiteral("Keine Verbindung"));
}

TEST_F(DispatchTest, AcceleratorKeysChooseTheirItems)
{
    QTest::keyClick(&shell, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(&shell, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(shell.calls, QStringList({QStringLiteral("DATEIPROJEKTEXPLORER"), QStringLiteral("AUSIS")}));

    // A disabled item's key does nothing.
    shell.calls.clear();
    shell.shellMenu()->DisableItem(7716);
    QTest::keyClick(&shell, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(DispatchTest, CtrlF4ClosesTheProjectThroughTheShellNotTheChildWindow)
{
    auto *child = new QWidget;
    child->setWindowTitle(QStringLiteral("Projekt"));
    QMdiSubWindow *frame = shell.addChildWindow(child);
    shell.mdiArea()->setActiveSubWindow(frame);
    QTest::keyClick(child, Qt::Key_F4, Qt::ControlModifier);
    deleteClosedWindows();
    EXPECT_EQ(shell.calls, QStringList(QStringLiteral("CLOSEPROJEKT")));
    EXPECT_EQ(shell.mdiArea()->subWindowList().size(), 1);
}

TEST_F(DispatchTest, ActiveDataWindowShowsItsMenuAndItsCommandsGoToIt)
{
    shell.DOOPENFILE(kSample);
    ASSERT_EQ(shell.dataWindows().size(), 1);
    STDDATAWINDOW *window = shell.dataWindows().first();
    EXPECT_EQ(shell.shownMenu(), window->menu());
    EXPECT_EQ(shell.menuBar()->actions().first()->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(shell.menuBar()->actions().size(), 4);
    EXPECT_TRUE(window->menu()->ToolBar()->isVisibleTo(&shell));
    EXPECT_FALSE(shell.shellMenu()->ToolBar()->isVisibleTo(&shell));

    // The record commands find no member on the plain data window.
    xbase::Table *table = window->tableServer();
    window->menu()->choose(15206);
    window->menu()->choose(15208);
    window->menu()->choose(15215);
    EXPECT_EQ(table->recCount(), frametest::kSampleRecords);
    EXPECT_FALSE(table->isChanged());
    window->menu()->choose(15213); // last record
    EXPECT_EQ(table->recNo(), frametest::kSampleRecords);
    EXPECT_TRUE(shell.calls.isEmpty());

    // Closing it brings back the shell's own menu and tool bar.
    window->menu()->choose(15204);
    deleteClosedWindows();
    EXPECT_TRUE(shell.dataWindows().isEmpty());
    EXPECT_EQ(shell.shownMenu(), shell.shellMenu());
    EXPECT_EQ(shell.menuBar()->actions().size(), 7);
    EXPECT_TRUE(shell.shellMenu()->ToolBar()->isVisibleTo(&shell));
}

TEST_F(DispatchTest, WindowListOfTheWindowMenuNamesTheChildWindows)
{
    shell.DOOPENFILE(kSample);
    QMenu *list = shell.shellMenu()->windowListMenu();
    emit list->aboutToShow();
    const QList<QAction *> actions = list->actions();
    ASSERT_EQ(actions.size(), 6); // 7755, 7756, ---, 7758, ---, the window
    EXPECT_TRUE(actions.at(4)->isSeparator());
    EXPECT_EQ(actions.at(5)->text(), QStringLiteral("&1 Datenbank anzeigen: ") + kSample);
    EXPECT_TRUE(actions.at(5)->isChecked());
    emit list->aboutToShow();
    EXPECT_EQ(list->actions().size(), 6);
}

TEST_F(DispatchTest, CommandWithoutOwnerDoesNothing)
{
    EXPECT_FALSE(frame::dispatchMenuCommand(nullptr, {7716, QStringLiteral("DATEIPROJEKTEXPLORER"), nullptr}));
    EXPECT_FALSE(frame::dispatchMenuCommand(&shell, {7716, QString(), nullptr}));
    EXPECT_TRUE(shell.calls.isEmpty());
}

} // namespace

#include "dispatch_test.moc"
