#pragma once

#include "cadsim/cadsystem.h"
#include "gui/mylistview.h"
#include "frame/myshellwindow.h"
#include "platform/cadcontrols/controlregistration.h"

#include "../../frame/framefixture.h"

#include <QStringList>

#include <memory>

class PROJEKTEXPLORER;
class ProjektTreeItem;
class QTreeWidget;
class QTreeWidgetItem;

// A work folder with the project table and the shell, on a computer named
// PC1. Projects are added through a handle of their own, as another window
// or workstation would; the explorer opens through the shell's command. The
// shell opens projects into real project windows, with our CAD controls; the
// simulated CAD system is installed, for the drawings page opens files in it.
class ExplorerTest : public FrameTest
{
protected:
    ExplorerTest();
    ~ExplorerTest() override;

    // The name of the computer the tests run on.
    static inline const QString kComputer = QStringLiteral("PC1");

    // Appends a project: number 1000 upwards, its six folders
    // C:\ZONARA\PROJEKTE\<name>\<DWG|RASTER|SACHDATEN|TEXTE|TABELLEN|MM>\, the
    // drawings folder made when asked, the creator as given. Its record number.
    qint64 addProject(const QString &name, bool withFolder = true, const QString &creator = kComputer);

    // Writes a field of a project's record.
    static void setProjectField(qint64 recNo, QStringView field, const QVariant &value);

    // A project's data folder ("DWG", "RASTER", ...) as stored.
    static QString projectFolder(const QString &name, const QString &kind);

    // Writes a file of some bytes into a folder (made when missing), dated 14.12.2026 09:30:05.
    void writeFile(const QString &folder, const QString &file, int size = 5) const;

    // Writes a drawing the CAD system opens into a folder, dated as writeFile dates.
    void writeDrawing(const QString &folder, const QString &file) const;

    // The explorer as the shell's command opens it, once it has listed the
    // register (after its first paint).
    PROJEKTEXPLORER *openExplorer();

    // Lets the event loop run until the explorer has painted and listed the register.
    static void letItList(const PROJEKTEXPLORER *explorer);

    // The project items under the root, in tree order.
    static QList<ProjektTreeItem *> projectItems(const PROJEKTEXPLORER *explorer);

    // A folder item of a project item by its text.
    static ProjektTreeItem *folderItem(ProjektTreeItem *project, const QString &text);

    // "NameSym | text | value | image/selected" of an item.
    static QString itemLine(const ProjektTreeItem *item);

    // The texts of a list column, in list order.
    static QStringList listColumn(const PROJEKTEXPLORER *explorer, int column = 0);

    // The record is there and not marked deleted (read through a handle of its own).
    static bool recordAlive(qint64 recNo);

    // Mouse actions on an item of a pane, as the user does them (the item is
    // scrolled into view first).
    static void click(QTreeWidget *view, QTreeWidgetItem *item);
    static void doubleClick(QTreeWidget *view, QTreeWidgetItem *item);

    cadcontrols::ControlRegistration cadControls;
    cadsim::CadSystem cad;
    std::unique_ptr<MYSHELLWINDOW> shell;

private:
    int mNextNumber = 1000;
};
