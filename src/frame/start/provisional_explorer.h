#pragma once

// The project explorer as far as the start and the menu command open it: the
// tree of the projects with their six data folders, the list of all projects,
// and the files of a chosen folder. Its commands (open, delete, new, export,
// import: the context menu, double clicks) and the poll of the shell's
// PROJEKTCHANGED come with the project register's explorer.

#include "frame/kv/myexplorer.h"

#include "tables/pm_db.h"

#include <QPointer>
#include <QString>

class MYSHELLWINDOW;

// The project explorer: a child window of the shell, registered as the window
// class PROJEKTEXPLORER.
class PROJEKTEXPLORER : public MyExplorer
{
    Q_OBJECT

public:
    // Builds the window for its owner, the shell: opens the project table and
    // shows all projects. Closing it tells the shell that no project-choice
    // window is open any more.
    explicit PROJEKTEXPLORER(QWidget *owner);
    ~PROJEKTEXPLORER() override;

    // The root item's text and value.
    static inline const QString kRootText = QStringLiteral("Zonara Korvanel 5-Projekte");

    // Registers the class, so that the shell's DATEIPROJEKTEXPLORER can open it.
    static void registerWindowClass();

    // The project table server; null when the table did not open.
    PM_DB *server() const { return mServer.data(); }

    // The trimmed name of the project last selected in the tree.
    const QString &cProjekt() const { return mProjekt; }

    // Opens the project table.
    void OPENSERVER();

    // Builds the tree: the root, each project whose drawings folder exists with
    // its six data folders.
    void BUILDTREEVIEWITEMS();

    // Creates the list's columns.
    void BUILDLISTVIEWCOLUMNS();

    // Fills the list: all projects (ROOT), nothing (PROJEKT), or the files of the
    // current project's folder of that text (SUBITEM).
    void BUILDLISTVIEWITEMS(const QString &kind, const QString &folderText = {});

    // Gives every column the width of its header and entries.
    void AUTOSIZE();

protected:
    void TreeViewSelectionChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void closeServer();

    QPointer<MYSHELLWINDOW> mShell;
    QPointer<PM_DB> mServer;
    QString mProjekt;
};
