#pragma once

#include "tables/windows/explorerimages.h"
#include "tables/windows/mnuprojektexplorer.h"

#include "tables/pm_db.h"

#include "gui/myexplorer.h"
#include "gui/menucommandtarget.h"

#include "platform/automation/automationtags.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <initializer_list>
#include <optional>

class DirExistsBatch;
class MYSHELLWINDOW;
class ProjektTreeItem;
class QKeyEvent;

// The project explorer, a child window of the shell: the tree of all projects,
// each with its six data folders, and beside it the list of all projects or of
// the files of one folder. From it the user opens a project at a page and file
// (double click or Enter), creates one, and deletes a project's record
// (context menu, by mouse, the context-menu key or Shift+F10; its commands
// follow the item it was opened on).
//
// It keeps its own shared server on the project table; its current record is
// the current project of every command. What the user chose is found by its
// record, so of two projects of one name the chosen one is meant. It lists the
// register once it has painted, so that it shows at once however many
// projects there are; each drawings folder is looked up once per fill, the
// folders on the way listed once. A poll rebuilds the tree within a second of
// the shell's PROJEKTCHANGED; it never runs inside a rebuild or a question of
// the explorer.
class PROJEKTEXPLORER : public MyExplorer, public frame::MenuCommandTarget
{
    Q_OBJECT

public:
    // The window for its owner, the shell: the project table opened; once it
    // has painted, the tree built and the root selected (the list shows all
    // projects).
    explicit PROJEKTEXPLORER(QWidget *owner);
    ~PROJEKTEXPLORER() override;

    // Makes the class known by its name, so that the shell opens it.
    static void registerWindowClass();

    // --- Fields ---

    // The explorer's project-table server; null when the table did not open.
    PM_DB *oServer() const { return mServer.data(); }

    // The name of the project last chosen in the tree; empty after a click on the root.
    const QString &cProjekt() const { return mProjekt; }

    // The list entry last clicked; null once the list was refilled.
    QTreeWidgetItem *oLVItem() const { return mLVItem; }

    // The name of the list column last clicked, by which the list sorts.
    const QString &symLVClicked() const { return mLVClicked; }

    // The tree's context menu; a new one comes with every rebuild of the tree.
    MNUPROJEKTEXPLORER *menu() const { return mMenu.data(); }

    // --- Members ---

    // Opens the project table (shared, writable) with the name order controlling.
    void OPENSERVER();

    // Rebuilds the tree: the root, and under it every project whose drawings
    // folder exists, with its six folders. A project whose folder is gone is
    // offered for deletion when this computer made it (or nobody is named),
    // else left out. A fresh context menu; with no project shown its items for
    // a project are disabled. The current record stays.
    void BUILDTREEVIEWITEMS();

    // Creates the list's columns.
    void BUILDLISTVIEWCOLUMNS();

    // Fills the list: "ROOT" all projects whose drawings folder exists,
    // "PROJEKT" nothing, "SUBITEM" the files of the current project's folder
    // of that text by its mask.
    void BUILDLISTVIEWITEMS(const QString &kind, const QString &folderText = {});

    // Removes every list entry.
    void DELETELISTVIEWITEMS();

    // Gives every column the width of its header and entries; the last takes the rest.
    void AUTOSIZE();

    // Opens the chosen project in its project window at the page (none: the
    // information page) with the file; an open one comes to the front.
    Q_INVOKABLE KV_COMMAND void PROJEKTOEFFNEN(const QVariant &page = {}, const QVariant &file = {});

    // Deletes the record of the chosen project after the user confirmed,
    // unless the project is open; its folders stay on disk. A record locked
    // elsewhere or changed meanwhile is reported and stays. Rebuilds the tree.
    Q_INVOKABLE KV_COMMAND void PROJEKTLOESCHEN();

    // Writes every project into a file the user chooses: a ZIP archive of the
    // project table (first filter) or a plain copy of it (second filter).
    Q_INVOKABLE KV_COMMAND void EXPORTALLPROJECTS();

    // Writes the chosen project alone into a plain copy of the project table;
    // without a chosen project the user is told so and nothing is written.
    Q_INVOKABLE KV_COMMAND void EXPORTCURRENTPROJECT();

    // Appends the projects of an export file to the register; the tree is
    // rebuilt however it ends.
    Q_INVOKABLE KV_COMMAND void IMPORTPROJECTS();

    // Whether the register has been listed, which the window does after its first paint.
    bool isListed() const { return mListed; }

    // One tick of the poll: after the shell's PROJEKTCHANGED, clears it,
    // reopens the table and rebuilds the tree; nothing while a rebuild or a
    // question of the explorer runs.
    void pollRegister();

    // --- Events ---

    // A context-menu command: the explorer's own, else the shell's (DATEIPROJEKTNEU).
    void MENUCOMMAND(const frame::MenuCommandEvent &event) override;

    // The window's first size, in which the shell shows it.
    QSize sizeHint() const override;

protected:
    void TreeViewSelectionChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous) override;
    void TreeViewMouseButtonDown(QTreeWidgetItem *item, int column) override;
    void TreeViewMouseButtonDoubleClick(QTreeWidgetItem *item, int column) override;
    void TreeViewItemExpanded(QTreeWidgetItem *item) override;
    void ListViewMouseButtonDown(QTreeWidgetItem *item, int column) override;
    void ListViewMouseButtonDoubleClick(QTreeWidgetItem *item, int column) override;
    void ListViewColumnClick(int column) override;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listRegister();
    void closeServer();
    void chooseTreeItem(ProjektTreeItem *item, bool clicked);
    void addProject(ProjektTreeItem *root, int nameField, int numberField);
    bool keepsMissingProject();
    void enableMenuItems(std::initializer_list<QStringView> commands, bool enabled);
    void enableProjectCommands(bool enabled);
    void showContextMenu(QTreeWidgetItem *on, const QPoint &globalPosition);
    void showContextMenuBelowCurrentItem();
    bool treeKey(const QKeyEvent *key);
    bool listKey(const QKeyEvent *key);

    QPointer<MYSHELLWINDOW> mShell;
    QPointer<PM_DB> mServer;
    QPointer<MNUPROJEKTEXPLORER> mMenu;
    QString mProjekt;
    QTreeWidgetItem *mLVItem = nullptr;
    QString mLVClicked;
    std::optional<Qt::SortOrder> mListSort; // the list's sort style: none yet, ascending, descending
    ExplorerImageList mTreeImages = ExplorerImageList::tree();
    ExplorerImageList mListImages = ExplorerImageList::smallList();
    ExplorerImageList mLargeListImages = ExplorerImageList::largeList();
    QTimer mPoll;
    bool mBusy = false; // a rebuild or a question runs: the poll waits
    bool mCentered = false;
    bool mListed = false; // the register listed after the first paint
    DirExistsBatch *mFolders = nullptr; // the look-ups of the tree and the list filled together
    QPointer<QWidget> mGrowingArea; // the shell's area, followed until it first grows
};
