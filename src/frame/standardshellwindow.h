#pragma once

#include "gui/childwindowhost.h"
#include "gui/commandmenu.h"
#include "gui/menucommandtarget.h"

#include "platform/automation/automationtags.h"

#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

#include <memory>

class EMPTYSHELLMENU;
class QMdiSubWindow;
class QPrinter;
class STDDATAWINDOW;

// The base of the program's main window: an MDI shell with the main menu
// EMPTYSHELLMENU, its tool bar and accelerators, a status bar with the time of
// day and the program's icon. Tables dropped on it open in plain data windows,
// which it keeps in a list. While a child window with a menu of its own is
// active (a data window), the menu bar and the tool bar show that menu.
// Closing it asks QUERYCLOSE, then CLOSE asks the owner to quit.
class STANDARDSHELLWINDOW : public QMainWindow, public frame::MenuCommandTarget, public frame::ChildWindowHost
{
    Q_OBJECT

public:
    // The shell of its owner, the application object (its invokable QUIT is
    // called when the shell closes).
    explicit STANDARDSHELLWINDOW(QObject *owner = nullptr);
    ~STANDARDSHELLWINDOW() override;

    // The application object.
    QObject *owner() const { return mOwner.data(); }

    // The area of the child windows.
    QMdiArea *mdiArea() const { return mMdiArea; }

    // The shell's own menu.
    EMPTYSHELLMENU *shellMenu() const { return mMenu; }

    // The menu the menu bar shows now: the active child window's, or the shell's own.
    frame::CommandMenu *shownMenu() const;

    // The open plain data windows, in the order they were opened.
    const QList<STDDATAWINDOW *> &dataWindows() const { return mDataWindows; }

    // Shows a window as a child window of the shell and returns its frame.
    QMdiSubWindow *addChildWindow(QWidget *window) override;

    // Runs the shell's member of the command's name, or opens the window class of that name.
    void MENUCOMMAND(const frame::MenuCommandEvent &event) override;

    // Asked before the shell closes; false keeps it open.
    virtual bool QUERYCLOSE() { return true; }

    // The shell closes: the owner quits first, then the window closes.
    virtual void CLOSE(QCloseEvent *event);

    // Closes the shell, after QUERYCLOSE.
    Q_INVOKABLE KV_COMMAND void ENDWINDOW();

    // ENDWINDOW.
    Q_INVOKABLE KV_COMMAND void FILEEXIT();

    // Files dropped on the shell (Windows-form paths), first to last: each one
    // that exists is opened with DOOPENFILE; missing ones are skipped.
    void DROP(const QStringList &fileNames);

    // Opens a .DBF file (by its name's ending, any letter case) in a new data
    // window; any other name is refused with the box "File Open Error".
    void DOOPENFILE(const QString &fileName, bool readOnly = false);

    // Creates the plain data window on the file in the form view, shows it and
    // lists it. A table that cannot be opened has gone to the error handler,
    // and no window opens.
    void NEWDATAWINDOW(const QString &fileName, bool readOnly);

    // Takes a data window off the list; another object changes nothing.
    void REMOVECHILD(QObject *window);

    // Arranges the child windows cascaded, tiled, or the minimised ones in a
    // row; cascaded and tiled windows stay inside the area.
    Q_INVOKABLE KV_COMMAND void WINDOWCASCADE();
    Q_INVOKABLE KV_COMMAND void WINDOWTILE();
    Q_INVOKABLE KV_COMMAND void WINDOWICON();

    // Lets the user choose a .dbf file and opens it.
    Q_INVOKABLE KV_COMMAND void FILEOPEN();

    // Shows the printer's page set-up, without waiting.
    Q_INVOKABLE KV_COMMAND void FILEPRINTERSETUP();

    // Destroys every data window of the list.
    Q_INVOKABLE KV_COMMAND void CLOSEALL();

    // Open the work folder with the desktop's file manager.
    Q_INVOKABLE KV_COMMAND void DATEIMANAGER();
    Q_INVOKABLE KV_COMMAND void EXPLORER();

protected:
    // Deletes every child window; for the destructors, which do it while their
    // part of the shell is still whole.
    void deleteChildWindows();

    // The child windows that cascading and tiling arrange, in that order.
    QList<QMdiSubWindow *> arrangedChildren(QMdiArea::WindowOrder order) const;

    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void showMenuOf(QMdiSubWindow *active);
    void showMenu(frame::CommandMenu *menu);
    void fillWindowList();

    QPointer<QObject> mOwner;
    QMdiArea *mMdiArea;
    EMPTYSHELLMENU *mMenu;
    QPointer<frame::CommandMenu> mShownMenu;
    QList<STDDATAWINDOW *> mDataWindows;
    QList<QAction *> mWindowListActions;
    std::unique_ptr<QPrinter> mPrinter;
    bool mDestroying = false;
};
