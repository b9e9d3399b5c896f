// Renders a project window in the started shell into a PNG file for a person
// to look at: the real start on a temporary prefix with one project, opened
// on its drawings page.
// Usage: projects_preview <folder>

#include "projects/wdtapm.h"

#include "frame/closewindow.h"
#include "frame/myshellwindow.h"
#include "frame/start/kor2000.h"

#include "tables/chkprojektdb.h"
#include "tables/ensuredictionarytables.h"
#include "tables/pm_db.h"

#include "cadsim/cadsystem.h"
#include "platform/registry/registry.h"
#include "platform/ui/scriptedui.h"
#include "platform/winpath/winpath.h"

#include "preview.h"
#include "tempprefix.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    tables::ensureDictionaryTables();
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), "5 160502");
    CHKPROJEKTDB();
    {
        PM_DB table;
        const QString folder = QStringLiteral("C:\\ZONARA\\PROJEKTE\\HAFEN\\");
        QDir().mkpath(winpath::resolve(QStringLiteral("C:\\ZONARA")) + QStringLiteral("/PROJEKTE/HAFEN"));
        table.Append();
        table.FieldPut(u"P_NR", 1000);
        table.FieldPut(u"P_NAME", QStringLiteral("Hafen Süd"));
        table.FieldPut(u"VERZEICHN", folder);
        for (const char16_t *field : {u"Z_PFAD", u"R_PFAD", u"S_PFAD", u"T_PFAD", u"K_PFAD", u"M_PFAD"})
            table.FieldPut(QStringView(field), folder + QString::fromUtf16(field).left(1) + QStringLiteral("_DATEN\\"));
        table.Commit();
        table.Close();
    }
    cadsim::CadSystem cad(kv::Registry::instance());
    cad.install();
    kv::ScriptedUi ui;
    kv::UiScope scope(ui.services());
    WDTAPM::registerWindowClass();

    frame::StartEnvironment environment;
    environment.programPath = QStringLiteral("/opt/korvanel/bin/korvanel");
    environment.activationFolder = prefix.path() + QStringLiteral("/services");
    environment.serveOnBus = false;
    KOR2000 application(environment);
    application.setMessageLoop([&] {
        MYSHELLWINDOW *shell = application.APPLICATIONWINDOW();
        shell->showNormal();
        shell->resize(1180, 760);
        frame::closeWindow(shell->NPROJEKTLADEN());
        shell->DATEIPROJEKTBEARBEITEN(QStringLiteral("Hafen Süd"), QStringLiteral("Zeichnungen"));
        preview.save(shell, QStringLiteral("project-window-shell"));
        if (QMdiSubWindow *frame = shell->mdiArea()->activeSubWindow())
            preview.save(frame->widget(), QStringLiteral("project-window"));
        shell->close();
    });
    application.START();
    return 0;
}
