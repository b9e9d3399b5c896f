/*
 * A test fixture that starts the full program and gives the tests helpers around its project
 * windows. Construction registers the project window class and maps drive D: to a folder under the
 * prefix; destruction removes that class again and clears the drawing table preparation, so no
 * test leaves them behind. addPlanningProject writes a project record and creates its six folders
 * before run starts the program. run closes the explorer window, hands the shell to the body
 * inside the message loop, and closes the shell afterwards. The remaining helpers read the shell's
 * windows, lists, menu and collection, the CAD journal and the project table.
 */
#include "projectfixture.h"

#include "projects/wdtapm.h"

#include "gui/closewindow.h"
#include "frame/emptyshellmenu.h"
#include "gui/menugetid.h"
#include "frame/myshellwindow.h"
#include "gui/windowclasses.h"

#include "cadsim/journal.h"
#include "platform/automation/automationref.h"
#include "platform/automation/collection.h"
#include "platform/winpath/winpath.h"
#include "tables/chkprojektdb.h"
#include "tables/chkzeichnungsdb.h"
#include "tables/pm_db.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

ProjectWindowTest::ProjectWindowTest()
{
    WDTAPM::registerWindowClass();
    QDir().mkpath(driveD());
    // The folder is created first, so the drive mapped to it already exists.
    winpath::Environment::instance().mapDrive(u'D', driveD());
}

ProjectWindowTest::~ProjectWindowTest()
{
    // Removing the class lets the next test's constructor register it anew.
    frame::WindowClasses::instance().remove(u"WDTAPM");
    tables::setDrawingTablePreparation({});
}

QString ProjectWindowTest::driveD() const
{
    return prefix.path() + QStringLiteral("/drive_d");
}

void ProjectWindowTest::addPlanningProject(const QString &name, const QString &folder) const
{
    CHKPROJEKTDB();
    const QString root = QStringLiteral("C:\\PROJEKTE\\") + folder + u'\\';
    PM_DB table;
    table.Append();
    // The number is taken from the record count, so each project added in one test gets its own
    // number from 1000 up.
    table.FieldPut(u"P_NR", 1000 + table.RECCOUNT());
    table.FieldPut(u"P_NAME", name);
    table.FieldPut(u"INFO", QStringLiteral("Aufstellung des Bebauungsplans"));
    const char16_t *fields[] = {u"Z_PFAD", u"R_PFAD", u"S_PFAD", u"T_PFAD", u"K_PFAD", u"M_PFAD"};
    const char *folders[] = {"ZEICHNUNGEN", "RASTER", "SACHDATEN", "TEXTE", "TABELLEN", "MULTIMEDIA"};
    for (int i = 0; i < 6; ++i) {
        const QString path = root + QString::fromLatin1(folders[i]) + u'\\';
        // Each folder is created on the host under the prefix, and the record keeps the
        // Windows-form path.
        QDir().mkpath(prefix.host(path));
        table.FieldPut(QStringView(fields[i]), path);
    }
    table.FieldPut(u"FIRSTWRITE", QDate(2024, 3, 5));
    table.FieldPut(u"FIRSTTIME", QStringLiteral("08:15:42"));
    table.FieldPut(u"LASTWRITE", QDate(2025, 11, 28));
    table.FieldPut(u"LASTTIME", QStringLiteral("16:04:09"));
    table.Commit();
    table.Close();
}

void ProjectWindowTest::run(const std::function<void(MYSHELLWINDOW &)> &body)
{
    KOR2000 &app = makeApplication();
    app.setMessageLoop([&] {
        MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
        ASSERT_TRUE(shell);
        // The explorer is not what these tests look at.
        frame::closeWindow(shell->NPROJEKTLADEN());
        QApplication::setActiveWindow(shell);
        body(*shell);
        // Closing the shell ends the message loop, so START below returns.
        shell->close();
    });
    app.START();
}

QList<WDTAPM *> ProjectWindowTest::projectWindows(const MYSHELLWINDOW &shell)
{
    QList<WDTAPM *> windows;
    for (QMdiSubWindow *frame : shell.mdiArea()->subWindowList()) {
        if (auto *window = qobject_cast<WDTAPM *>(frame->widget()))
            windows.append(window);
    }
    return windows;
}

QStringList ProjectWindowTest::openNames(const MYSHELLWINDOW &shell)
{
    QStringList names;
    for (const MYSHELLWINDOW::ProjectEntry &entry : shell.APROJEKTE())
        names.append(entry.name);
    return names;
}

bool ProjectWindowTest::autocadItemEnabled(const MYSHELLWINDOW &shell)
{
    // Looks up the item's id by its symbol, so the test does not depend on the menu's numbering.
    return shell.shellMenu()->itemAction(MENUGETID(shell.shellMenu(), u"AUTOCADANZEIGEN"))->isEnabled();
}

QObject *ProjectWindowTest::item(const MYSHELLWINDOW &shell, const QString &key)
{
    return kv::AutomationRef::fromVariant(shell.OPENPROJECTS()->Item(key)).object();
}

void ProjectWindowTest::closeProjectWindow(WDTAPM *window)
{
    frame::closeWindow(window);
    deleteClosedWindows();
}

QStringList ProjectWindowTest::cadCalls() const
{
    return cad->journal().calls();
}

QVariant ProjectWindowTest::storedValue(const QString &project, QStringView field) const
{
    PM_DB table;
    // Gives an invalid QVariant when no project of that name is found; storedField then turns it
    // into an empty string.
    return table.SeekProject(project) ? table.valueTrimmed(field) : QVariant();
}
