/*
 * Sets up the explorer tests: a simulated CAD system, the project tables, a shown shell window and
 * registered window classes, all of which the destructor tears down again in reverse order.
 * Projects are appended and read through their own short-lived PM_DB handles, so the explorer has
 * to pick up records it did not write. Files are written with one fixed date. Mouse helpers and
 * readers of the tree and list panes let tests drive the explorer and check what it shows.
 */
#include "explorer_fixture.h"
#include "explorerlisting.h"

#include "tables/windows/projektexplorer.h"
#include "tables/windows/projekttreeitem.h"

#include "projects/wdtapm.h"
#include "tables/chkprojektdb.h"
#include "tables/ensuredictionarytables.h"
#include "tables/pm_db.h"

#include "settings/globals.h"
#include "gui/windowclasses.h"

#include "cadsim/dwgfile.h"
#include "platform/registry/registry.h"
#include "platform/winpath/winpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

namespace {

// One fixed modification time, so every listing shows the same date on each run.
const QDateTime kFileTime(QDate(2026, 12, 14), QTime(9, 30, 5));

// Writes the bytes into a file of the folder (made when missing), dated as the fixture dates files.
void writeDated(const QString &folder, const QString &file, const QByteArray &bytes)
{
    // winpath::resolve turns the stored Windows-style folder into a host path; mkpath makes any
    // missing parent folders. On an open failure the assertion leaves this helper early, and the
    // file is then not written or dated.
    const QString host = winpath::resolve(folder);
    QDir().mkpath(host);
    QFile out(host + u'/' + file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.flush();
    // The bytes are flushed first, so no pending write can change the time afterwards.
    out.setFileTime(kFileTime, QFileDevice::FileModificationTime);
}

} // namespace

ExplorerTest::ExplorerTest() : cad(kv::Registry::instance())
{
    cad.install();
    tables::ensureDictionaryTables();
    CHKPROJEKTDB();
    // Work folder and computer name go into the globals before the shell exists, because the shell
    // and its windows read them from there.
    globals().gcComputerName = kComputer;
    // The work folder as the program's start records it, which commands that
    // change the current folder make current again.
    globals().gcStartDrive = QStringLiteral("C:\\");
    globals().gcStartDir = QStringLiteral("\\ZONARA\\DBK");
    PROJEKTEXPLORER::registerWindowClass();
    WDTAPM::registerWindowClass();
    shell = std::make_unique<MYSHELLWINDOW>();
    shell->resize(1100, 700);
    shell->show();
}

ExplorerTest::~ExplorerTest()
{
    // The shell goes first so its windows close before the window classes they were built from are
    // removed.
    shell.reset();
    deleteClosedWindows();
    frame::WindowClasses::instance().remove(u"WDTAPM");
    frame::WindowClasses::instance().remove(u"PROJEKTEXPLORER");
    globals().gcComputerName.clear();
    globals().gcStartDrive.clear();
    globals().gcStartDir.clear();
}

QString ExplorerTest::projectFolder(const QString &name, const QString &kind)
{
    // For example, ("Deich", "DWG") gives C:\ZONARA\PROJEKTE\Deich\DWG\, with a trailing
    // backslash.
    return QStringLiteral("C:\\ZONARA\\PROJEKTE\\") + name + u'\\' + kind + u'\\';
}

qint64 ExplorerTest::addProject(const QString &name, bool withFolder, const QString &creator)
{
    // Only the drawings folder is made on disk; the other five paths are stored but not created.
    if (withFolder)
        QDir().mkpath(winpath::resolve(projectFolder(name, QStringLiteral("DWG"))));
    PM_DB table;
    table.Append();
    table.FieldPut(u"P_NR", mNextNumber++);
    table.FieldPut(u"P_NAME", name);
    table.FieldPut(u"Z_PFAD", projectFolder(name, QStringLiteral("DWG")));
    table.FieldPut(u"R_PFAD", projectFolder(name, QStringLiteral("RASTER")));
    table.FieldPut(u"S_PFAD", projectFolder(name, QStringLiteral("SACHDATEN")));
    table.FieldPut(u"T_PFAD", projectFolder(name, QStringLiteral("TEXTE")));
    table.FieldPut(u"K_PFAD", projectFolder(name, QStringLiteral("TABELLEN")));
    table.FieldPut(u"M_PFAD", projectFolder(name, QStringLiteral("MM")));
    table.FieldPut(u"ERZEUGER", creator);
    // The increment above has already run, so the first project (number 1000) is dated 2026-12-02
    // and each later one is a day later.
    table.FieldPut(u"LASTWRITE", QDate(2026, 12, 1).addDays(mNextNumber - 1000));
    table.FieldPut(u"LASTTIME", QStringLiteral("08:15:00"));
    table.Commit();
    // Read before Close, while the handle still points at the appended record.
    const qint64 recNo = table.recNo();
    table.Close();
    return recNo;
}

void ExplorerTest::setProjectField(qint64 recNo, QStringView field, const QVariant &value)
{
    PM_DB table;
    table.goTo(recNo);
    table.FieldPut(field, value);
    table.Commit();
    table.Close();
}

void ExplorerTest::writeFile(const QString &folder, const QString &file, int size) const
{
    writeDated(folder, file, QByteArray(size, 'x'));
}

void ExplorerTest::writeDrawing(const QString &folder, const QString &file) const
{
    writeDated(folder, file, cadsim::DwgFile{cadsim::DwgFile::kMagic2000, cadsim::DwgFile::sketch(file)}.encode());
}

PROJEKTEXPLORER *ExplorerTest::openExplorer()
{
    shell->DATEIPROJEKTEXPLORER();
    auto *explorer = qobject_cast<PROJEKTEXPLORER *>(shell->NPROJEKTLADEN());
    letItList(explorer);
    return explorer;
}

void ExplorerTest::letItList(const PROJEKTEXPLORER *explorer)
{
    letExplorerList(explorer);
}

QList<ProjektTreeItem *> ExplorerTest::projectItems(const PROJEKTEXPLORER *explorer)
{
    QList<ProjektTreeItem *> items;
    const QTreeWidgetItem *root = explorer->TreeView()->topLevelItem(0);
    // An empty tree gives an empty list instead of a null access.
    for (int i = 0; root && i < root->childCount(); ++i)
        items.append(ProjektTreeItem::of(root->child(i)));
    return items;
}

ProjektTreeItem *ExplorerTest::folderItem(ProjektTreeItem *project, const QString &text)
{
    for (int i = 0; project && i < project->childCount(); ++i) {
        // Compares column 0 only and returns the first match; a null project or no match gives
        // nullptr.
        if (project->child(i)->text(0) == text)
            return ProjektTreeItem::of(project->child(i));
    }
    return nullptr;
}

QString ExplorerTest::itemLine(const ProjektTreeItem *item)
{
    if (!item)
        return QStringLiteral("(none)");
    // For example, "SYM | Deich | value | 3/4", where the image numbers come after the three
    // texts.
    return QStringLiteral("%1 | %2 | %3 | %4/%5")
        .arg(item->NameSym(), item->TextValue(), item->Value())
        .arg(item->Image())
        .arg(item->SelectedImage());
}

QStringList ExplorerTest::listColumn(const PROJEKTEXPLORER *explorer, int column)
{
    QStringList texts;
    const QTreeWidget *list = explorer->ListView();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts.append(list->topLevelItem(i)->text(column));
    return texts;
}

bool ExplorerTest::recordAlive(qint64 recNo)
{
    PM_DB table;
    table.goTo(recNo);
    // A record number past the end leaves the handle at end of file, which counts as not alive,
    // just as a record marked deleted does.
    const bool alive = !table.isEof() && !table.isDeleted();
    table.Close();
    return alive;
}

void ExplorerTest::click(QTreeWidget *view, QTreeWidgetItem *item)
{
    // Scrolling first puts the item's rectangle inside the viewport, so the click lands on the
    // item.
    view->scrollToItem(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
}

void ExplorerTest::doubleClick(QTreeWidget *view, QTreeWidgetItem *item)
{
    view->scrollToItem(item);
    const QPoint point = view->visualItemRect(item).center();
    // A click comes before the double click and a release after it, giving the view the full
    // sequence of a real double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, point);
}
