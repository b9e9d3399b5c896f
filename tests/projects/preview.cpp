// Renders a project window in the started shell into a PNG file for a person
// to look at: the real start on a temporary prefix with one project, opened
// on its information page.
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
        table.FieldPut(u"INFO", QStringLiteral("Bebauungsplan Nr. 14 \u201eHafen Süd\u201c\r\n\r\nAufstellungsbeschluss "
                                               "vom 12.03.2024, frühzeitige Beteiligung der Öffentlichkeit bis "
                                               "30.06.2024.\r\nGeltungsbereich: Kaianlagen zwischen Speicherstraße "
                                               "und Hafenbecken II."));
        table.FieldPut(u"FIRSTWRITE", QDate(2024, 3, 12));
        table.FieldPut(u"FIRSTTIME", QStringLiteral("08:15:42"));
        table.FieldPut(u"LASTWRITE", QDate(2025, 11, 28));
        table.FieldPut(u"LASTTIME", QStringLiteral("16:04:09"));
        const char *folders[] = {"ZEICHNUNGEN", "RASTER", "SACHDATEN", "TEXTE", "TABELLEN", "MULTIMEDIA"};
        const char16_t *fields[] = {u"Z_PFAD", u"R_PFAD", u"S_PFAD", u"T_PFAD", u"K_PFAD", u"M_PFAD"};
        for (int i = 0; i < 6; ++i)
            table.FieldPut(QStringView(fields[i]), folder + QString::fromLatin1(folders[i]) + u'\\');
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
        shell->DATEIPROJEKTBEARBEITEN(QStringLiteral("Hafen Süd"), QStringLiteral("TAB_INFO"));
        preview.save(shell, QStringLiteral("project-window-shell"));
        if (QMdiSubWindow *frame = shell->mdiArea()->activeSubWindow())
            preview.save(frame->widget(), QStringLiteral("project-window"));
        shell->close();
    });
    application.START();
    return 0;
}
