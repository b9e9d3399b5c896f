// Every item of a window's menu reaches a command of that window or a window
// class, through the dispatch the menu itself uses; the items that do nothing
// yet are named, so that the list stays honest. The data window's view switch
// goes the same way.

#include "menucommands.h"

#include "app/windowclassesabove.h"

#include "frame/emptyshellmenu.h"
#include "frame/myshellwindow.h"
#include "frame/recorddatawindow.h"
#include "frame/standardshellmenu.h"
#include "frame/stddatawindow.h"
#include "gui/windowclasses.h"

#include "platform/automation/dispatcher.h"
#include "tables/chkzeichnungsdb.h"
#include "xbase/table.h"

#include "framefixture.h"

#include <QAction>
#include <QTableView>

namespace {

class MenuCommands : public FrameTest
{
protected:
    // The registry and the shell's drawing-table preparation are the
    // process's: what the registration set here goes again, so that the
    // frame's later tests open no window of a subsystem above it.
    ~MenuCommands() override
    {
        frame::WindowClasses::instance() = mClassesBefore;
        tables::setDrawingTablePreparation({});
    }

    const frame::WindowClasses mClassesBefore = frame::WindowClasses::instance();
};

TEST_F(MenuCommands, EveryCommandOfTheShellMenuReachesTheShellExceptThoseNotBuiltYet)
{
    // The windows above the frame are known by class name, as the program makes them known.
    app::registerWindowClassesAboveFrame();
    MYSHELLWINDOW shell;
    // The commands of subsystems that do not exist yet; each does nothing until
    // its subsystem is built.
    const QStringList notBuilt{};
    EXPECT_EQ(frametest::commandsWithoutTarget(&shell, *shell.shellMenu()), notBuilt);

    // The items the start adds: the recent projects and the hidden maintenance command.
    for (const char *symbol : {"OPENPROJECT1", "OPENPROJECT2", "OPENPROJECT3", "OPENPROJECT4", "OPENPROJECT5",
                               "EXTRASFESTSETZUNGEN"})
        EXPECT_TRUE(kv::Dispatcher::hasCommand(&shell, QString::fromLatin1(symbol))) << symbol;
}

TEST_F(MenuCommands, EveryCommandOfTheDataWindowMenuReachesTheWindowExceptItsRecordCommands)
{
    MYSHELLWINDOW shell;
    STDDATAWINDOW window(&shell, kSample, false);
    // The plain data window has no record commands and shows no drawing objects.
    EXPECT_EQ(frametest::commandsWithoutTarget(&window, *window.menu()),
              (QStringList{"DS_NEU", "DS_DELETE", "DS_COPY", "DDEOBJZEIG"}));

    // The system's data window has the record commands.
    xbase::Table table;
    table.open(kSample);
    frame::RecordDataWindow system;
    system.Use(&table);
    system.setMenu(new STANDARDSHELLMENU(&system));
    EXPECT_EQ(frametest::commandsWithoutTarget(&system, *system.menu()), QStringList{"DDEOBJZEIG"});
}

TEST_F(MenuCommands, TabelleAndFormularSwitchTheViewThroughTheMenu)
{
    MYSHELLWINDOW shell;
    STDDATAWINDOW plain(&shell, kSample, false);
    xbase::Table table;
    table.open(kSample);
    frame::RecordDataWindow system;
    system.Use(&table);
    system.createGeneratedForm();
    system.setMenu(new STANDARDSHELLMENU(&system));

    for (frame::DataWindow *window : {static_cast<frame::DataWindow *>(&plain), static_cast<frame::DataWindow *>(&system)}) {
        const char *name = window->metaObject()->className();
        window->menu()->itemAction(15217)->trigger(); // "&Tabelle"
        EXPECT_EQ(window->currentView(), frame::DataWindow::View::Browse) << name;
        ASSERT_TRUE(window->BROWSER()) << name;
        EXPECT_TRUE(window->BROWSER()->isVisibleTo(window)) << name;
        window->menu()->itemAction(15218)->trigger(); // "&Formular"
        EXPECT_EQ(window->currentView(), frame::DataWindow::View::Form) << name;
        EXPECT_FALSE(window->BROWSER()->isVisibleTo(window)) << name;
    }
}

} // namespace
