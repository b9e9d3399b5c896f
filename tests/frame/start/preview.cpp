// Renders the start as a person sees it into PNG files: the welcome page while
// the CAD system starts, and the shell with its project explorer once the
// start is done. The real start runs on a temporary prefix with two projects;
// every message box is answered with its default button.
// Usage: frame_start_preview <folder>

#include "frame/myshellwindow.h"
#include "gui/registryaccess.h"
#include "settings/registrykeys.h"
#include "frame/start/kor2000.h"
#include "frame/start/startsequence.h"

#include "app/windowclassesabove.h"

#include "tables/chkprojektdb.h"
#include "tables/ensuredictionarytables.h"
#include "tables/pm_db.h"

#include "cadsim/cadsystem.h"
#include "platform/registry/registry.h"
#include "platform/ui/scriptedui.h"
#include "platform/winpath/winpath.h"

#include "preview.h"
#include "tempprefix.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

void addProject(PM_DB &table, int number, const QString &name, const QString &folder)
{
    QDir().mkpath(winpath::resolve(folder));
    table.Append();
    table.FieldPut(u"P_NR", number);
    table.FieldPut(u"P_NAME", name);
    table.FieldPut(u"Z_PFAD", folder);
    table.FieldPut(u"LASTWRITE", QDate(2002, 5, 16));
    table.FieldPut(u"LASTTIME", QStringLiteral("10:42:00"));
    table.Commit();
}

} // namespace

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    tables::ensureDictionaryTables();
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), "5 160502");
    CHKPROJEKTDB();
    {
        PM_DB table;
        addProject(table, 1000, QStringLiteral("Hafen Süd"), QStringLiteral("C:\\PROJEKTE\\HAFEN\\DWG\\"));
        addProject(table, 1001, QStringLiteral("Altstadt Nord"), QStringLiteral("C:\\PROJEKTE\\ALTSTADT\\DWG\\"));
        table.Close();
    }
    RegistryWrite(QStringLiteral("CU"), frame::kProductKey + QStringLiteral("\\Projekte"), QStringLiteral("1"),
                  QStringLiteral("Hafen Süd"));

    cadsim::CadSystem cad(kv::Registry::instance());
    cad.install();
    kv::ScriptedUi ui;
    kv::UiScope scope(ui.services());

    frame::StartEnvironment environment;
    environment.programPath = QStringLiteral("/opt/korvanel/bin/korvanel");
    environment.activationFolder = prefix.path() + QStringLiteral("/services");
    environment.serveOnBus = false;
    app::registerWindowClassesAboveFrame();
    KOR2000 application(environment);
    application.setStepObserver([&](int step, const QString &) {
        if (step == 17)
            preview.save(application.startSequence()->welcome(), QStringLiteral("start-welcome"));
    });
    application.setMessageLoop([&] {
        MYSHELLWINDOW *shell = application.APPLICATIONWINDOW();
        shell->showNormal();
        shell->resize(1180, 760);
        if (QMdiSubWindow *explorer = shell->mdiArea()->subWindowList().value(0))
            explorer->resize(760, 420);
        QApplication::processEvents();
        preview.save(shell, QStringLiteral("start-shell"));
        shell->LOHNEABFRAGE(true);
        shell->close();
    });
    application.START();
    return 0;
}
