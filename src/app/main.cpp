#include "app/programoptions.h"

#include "frame/myshellwindow.h"
#include "settings/globals.h"
#include "frame/start/kor2000.h"
#include "frame/start/programentry.h"
#include "frame/start/standarderrorhandler.h"
#include "tables/ensuredictionarytables.h"

#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/templatetable.h"

#include "app/windowclassesabove.h"

#include "cadsim/cadsystem.h"
#include "cadsim/cadwindow.h"
#include "platform/automation/sessionbus.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/error/errorhandler.h"
#include "platform/media/cliplibrary.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/spreadsheetprogram.h"
#include "platform/ui/guardedapplication.h"
#include "platform/winpath/prefix.h"
#include "platform/winpath/winpath.h"
#include "report/qtprintoutput.h"
#include "report/reportengine.h"

#include <QLoggingCategory>
#include <QMessageBox>
#include <QStatusBar>

#include <cstdio>
#include <memory>

namespace {

int fail(const QString &text)
{
    QMessageBox::critical(nullptr, QStringLiteral("Zonara Korvanel 5"), text);
    return 1;
}

// A report's status text in the shell's status bar; an empty text clears it.
void showReportStatus(const QString &text)
{
    KOR2000 *application = KOR2000::running();
    MYSHELLWINDOW *shell = application ? application->APPLICATIONWINDOW() : nullptr;
    if (!shell)
        return;
    if (text.isEmpty())
        shell->statusBar()->clearMessage();
    else
        shell->statusBar()->showMessage(text);
}

} // namespace

int main(int argc, char *argv[])
{
    // Every trace category is off unless QT_LOGGING_RULES (which wins over
    // these rules) switches it on.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    kv::keepFromAutolaunchingABus();
    // The welcome and about pages play their clip with Qt Multimedia, loaded
    // when there is a clip to play.
    media::cliplibrary::chooseBackend();
    kv::GuardedApplication application(argc, argv);
    const media::ClipPlayerScope clipPlayers(media::cliplibrary::create, media::cliplibrary::prepare);
    QApplication::setApplicationName(QStringLiteral("korvanel"));

    const app::ProgramOptions options = app::ProgramOptions::parse(QApplication::arguments().mid(1));
    if (!options.error.isEmpty() || options.help) {
        const QString text = options.error.isEmpty() ? app::ProgramOptions::usage()
                                                     : options.error + u'\n' + app::ProgramOptions::usage();
        std::fputs(qPrintable(text), options.help ? stdout : stderr);
        return options.help ? 0 : 2;
    }

    // The installation: the prefix with drive C:, the work folder current.
    if (!options.prefix.isEmpty())
        kv::Prefix::setPath(options.prefix);
    QString error;
    if (!kv::Prefix::ensure(&error))
        return fail(error);
    // The run time's standard handler, until the program installs its own: it
    // reports what the start raises, a damaged registry file too, from here on.
    kv::ErrorHandlerScope runtime(frame::standardErrorHandler);
    Globals &g = globals();
    if (!options.workFolder.isEmpty()) {
        g.workFolder = winpath::withTrailingBackslash(options.workFolder);
        if (!winpath::Environment::instance().setCurrentDir(g.workFolder))
            return fail(QStringLiteral("Das Arbeitsverzeichnis %1 gibt es nicht.").arg(g.workFolder));
    }
    tables::ensureDictionaryTables(g.workFolder);
    // The catalogue's template, and its object profiles for the start's table checks.
    catalogue::ensureTemplateTable();
    catalogue::installCatalogueServices();

    // The CAD system this program drives: simulated, in this process.
    cadsim::CadSystem cad(kv::Registry::instance(), options.cadRelease);
    if (options.cadInstalled)
        cad.install();
    else
        cad.uninstall();
    std::unique_ptr<cadsim::CadWindow> cadWindow;
    if (options.cadWindow) {
        cadWindow = std::make_unique<cadsim::CadWindow>(&cad);
        cadWindow->show();
    }

    // The CAD system's controls the windows embed.
    const cadcontrols::ControlRegistration cadControls;

    // Reports print through the Qt print dialog and preview; report files
    // named without a folder lie in the work folder.
    report::QtPrintOutput printOutput;
    report::installReportEngine({&printOutput, [] { return globals().gcDBKPath; }, showReportStatus});

    // The spreadsheet program the balance viewer exports to: stood in for, its
    // workbooks handed to the user as .xlsx files.
    const spreadsheet::SpreadsheetProgram spreadsheetProgram(QStringLiteral("Bilanz"));

    // Windows above the frame that the shell opens by their class name.
    app::registerWindowClassesAboveFrame();

    frame::StartEnvironment environment = frame::StartEnvironment::ofProcess();
    environment.arguments = options.passOn;
    environment.serverOptions = QStringList{QStringLiteral("--prefix=") + kv::Prefix::path()} + options.given;
    return frame::runProgram(environment);
}
