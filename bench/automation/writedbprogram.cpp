// The program as the drawing side meets it, for bench_writedb: started as
// korvanel starts, on a fresh prefix of its own with the activity log on,
// served on the session bus that DBUS_SESSION_BUS_ADDRESS names, with one
// project ("Bench") open in its project window, as a user leaves it for the
// drawing side. Prints "ready" once the window is the active document and
// serves until its standard input closes.

#include "app/windowclassesabove.h"

#include "gui/closewindow.h"
#include "frame/myshellwindow.h"
#include "settings/globals.h"
#include "frame/start/kor2000.h"
#include "frame/start/startenvironment.h"
#include "tables/chkprojektdb.h"
#include "tables/ensuredictionarytables.h"
#include "tables/pm_db.h"

#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/templatetable.h"

#include "cadsim/cadsystem.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/registry/registry.h"
#include "platform/ui/scriptedui.h"
#include "platform/winpath/prefix.h"
#include "platform/winpath/winpath.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

void writeFile(const QString &windowsPath, const QByteArray &bytes)
{
    const QString host = winpath::resolve(windowsPath);
    QDir().mkpath(host.left(host.lastIndexOf(u'/')));
    QFile file(host);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The project the drawing side writes its balances into.
void addProject()
{
    CHKPROJEKTDB();
    PM_DB table;
    table.Append();
    table.FieldPut(u"P_NR", 1000);
    table.FieldPut(u"P_NAME", QStringLiteral("Bench"));
    const char16_t *fields[] = {u"Z_PFAD", u"R_PFAD", u"S_PFAD", u"T_PFAD", u"K_PFAD", u"M_PFAD"};
    const char *folders[] = {"ZEICHNUNGEN", "RASTER", "SACHDATEN", "TEXTE", "TABELLEN", "MULTIMEDIA"};
    for (int i = 0; i < 6; ++i) {
        const QString folder = QStringLiteral("C:\\PROJEKTE\\BENCH\\") + QString::fromLatin1(folders[i]) + u'\\';
        QDir().mkpath(winpath::resolve(folder));
        table.FieldPut(QStringView(fields[i]), folder);
    }
    table.Commit();
    table.Close();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTemporaryDir prefix;
    kv::Prefix::setPath(prefix.path());
    QString error;
    if (!prefix.isValid() || !kv::Prefix::ensure(&error)) {
        std::fprintf(stderr, "prefix: %s\n", qPrintable(error));
        return 1;
    }
    writeFile(QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI"), "[System]\r\nLogging=1\r\n");
    tables::ensureDictionaryTables(globals().workFolder);
    catalogue::ensureTemplateTable();
    catalogue::installCatalogueServices();
    addProject();
    cadsim::CadSystem cad(kv::Registry::instance());
    cad.install();
    const cadcontrols::ControlRegistration cadControls;
    // No box may wait for a person.
    kv::ScriptedUi ui;
    const kv::UiScope boxes(ui.services());
    app::registerWindowClassesAboveFrame();

    frame::StartEnvironment environment;
    environment.programPath = QStringLiteral("/opt/korvanel/bin/korvanel");
    environment.activationFolder = prefix.path() + QStringLiteral("/services");
    KOR2000 program(environment);
    int result = 0;
    program.setMessageLoop([&] {
        MYSHELLWINDOW *shell = program.APPLICATIONWINDOW();
        frame::closeWindow(shell->NPROJEKTLADEN());
        shell->DATEIPROJEKTBEARBEITEN(QStringLiteral("Bench"));
        if (!shell->ACTIVEDOCUMENT()) {
            std::fprintf(stderr, "project window not open\n");
            result = 1;
            return;
        }
        std::printf("ready\n");
        std::fflush(stdout);
        QEventLoop serving;
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &serving, [&] {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                serving.quit();
        });
        serving.exec();
        shell->close();
    });
    program.START();
    return result;
}
