// Renders the project explorer on a work folder of projects into PNG files,
// so that a person can judge it: the shell with the explorer showing all
// projects, the explorer on a drawings folder with its files sorted by size,
// and its context menu.
// Usage: explorer_preview <folder>

#include "tables/windows/mnuprojektexplorer.h"
#include "tables/windows/projektexplorer.h"
#include "tables/windows/projekttreeitem.h"

#include "tables/chkprojektdb.h"
#include "tables/ensuredictionarytables.h"
#include "tables/pm_db.h"

#include "gui/mylistview.h"
#include "frame/myshellwindow.h"
#include "settings/globals.h"

#include "platform/ui/scriptedui.h"
#include "platform/winpath/winpath.h"

#include "explorerlisting.h"
#include "preview.h"
#include "tempprefix.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

struct Project
{
    const char *name;
    QDate lastWrite;
    const char *lastTime;
};

void addProject(const Project &project, int number)
{
    const QString name = QString::fromUtf8(project.name);
    const QString root = QStringLiteral("C:\\ZONARA\\PROJEKTE\\") + name + u'\\';
    QDir().mkpath(winpath::resolve(root + QStringLiteral("DWG")));
    PM_DB table;
    table.Append();
    table.FieldPut(u"P_NR", number);
    table.FieldPut(u"P_NAME", name);
    for (const auto &[field, folder] : {std::pair{u"Z_PFAD", "DWG"}, std::pair{u"R_PFAD", "RASTER"},
                                        std::pair{u"S_PFAD", "SACHDATEN"}, std::pair{u"T_PFAD", "TEXTE"},
                                        std::pair{u"K_PFAD", "TABELLEN"}, std::pair{u"M_PFAD", "MM"}})
        table.FieldPut(QStringView(field), root + QString::fromLatin1(folder) + u'\\');
    table.FieldPut(u"ERZEUGER", globals().gcComputerName);
    table.FieldPut(u"LASTWRITE", project.lastWrite);
    table.FieldPut(u"LASTTIME", QString::fromLatin1(project.lastTime));
    table.Commit();
    table.Close();
}

void writeFile(const QString &folder, const QString &name, int size, const QDateTime &time)
{
    const QString host = winpath::resolve(folder);
    QDir().mkpath(host);
    QFile file(host + u'/' + name);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray(size, 'x'));
        file.flush();
        file.setFileTime(time, QFileDevice::FileModificationTime);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    kv::ScriptedUi ui;
    const kv::UiScope scope(ui.services());
    tables::ensureDictionaryTables();
    CHKPROJEKTDB();
    globals().gcComputerName = QStringLiteral("PC1");

    const Project projects[] = {
        {"Altstadt Nord", QDate(2026, 11, 3), "14:12:40"},     {"Bebauungsplan Nr. 12 \"Am Mühlenbach\"", QDate(2026, 12, 9), "09:41:05"},
        {"Gewerbegebiet Ost", QDate(2026, 10, 21), "16:05:33"}, {"Hafen Süd", QDate(2026, 12, 14), "08:30:12"},
        {"Ortsmitte Kerbach", QDate(2026, 9, 30), "11:20:00"},
    };
    int number = 1000;
    for (const Project &project : projects)
        addProject(project, number++);
    const QString drawings = QStringLiteral("C:\\ZONARA\\PROJEKTE\\Hafen Süd\\DWG\\");
    writeFile(drawings, QStringLiteral("Bestand.dwg"), 1482311, QDateTime(QDate(2026, 11, 28), QTime(10, 2, 11)));
    writeFile(drawings, QStringLiteral("Entwurf_Variante_A.dwg"), 932004, QDateTime(QDate(2026, 12, 12), QTime(17, 45, 3)));
    writeFile(drawings, QStringLiteral("Planzeichnung.dwg"), 2210576, QDateTime(QDate(2026, 12, 14), QTime(8, 29, 50)));
    writeFile(drawings, QStringLiteral("Legende.dwg"), 84221, QDateTime(QDate(2026, 10, 2), QTime(13, 7, 0)));

    PROJEKTEXPLORER::registerWindowClass();
    MYSHELLWINDOW shell;
    shell.resize(1180, 760);
    shell.show();
    shell.DATEIPROJEKTEXPLORER();
    auto *explorer = qobject_cast<PROJEKTEXPLORER *>(shell.NPROJEKTLADEN());
    if (!explorer)
        return 1;
    letExplorerList(explorer);
    preview.save(&shell, QStringLiteral("explorer-shell"));
    preview.save(explorer, QStringLiteral("explorer-all-projects"));

    QTreeWidgetItem *hafen = explorer->TreeView()->topLevelItem(0)->child(3);
    hafen->setExpanded(true);
    explorer->TreeView()->setCurrentItem(hafen->child(0));
    // Two clicks on "Größe": the largest first, with its marker.
    for (int click = 0; click < 2; ++click)
        emit explorer->ListView()->header()->sectionClicked(1);
    QApplication::processEvents();
    preview.save(explorer, QStringLiteral("explorer-drawings"));

    QMenu *menu = explorer->menu()->contextMenu();
    menu->popup(explorer->mapToGlobal(QPoint(80, 120)));
    QApplication::processEvents();
    preview.save(menu, QStringLiteral("explorer-menu"));
    menu->hide();
    return 0;
}
