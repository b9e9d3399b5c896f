/*
 * Prepares and tears down a prefix for the start tests. The constructor installs the dictionary
 * tables, writes an INI that turns logging on and a version file, then installs the simulated CAD
 * system against the registry singleton. makeApplication builds the KOR2000 from a start
 * environment, queues one Ok answer and attaches an observer that appends a Step for each reported
 * step. Each Step records the welcome text and the user's ForegroundLockTimeout at that moment.
 * The destructor releases the application before the CAD system, then the globals, the language
 * library and closed windows.
 */
#include "startfixture.h"

#include "gui/namedglobals.h"
#include "settings/globals.h"
#include "settings/initglobals.h"
#include "frame/start/startsequence.h"

#include "tables/chkprojektdb.h"
#include "tables/ensuredictionarytables.h"
#include "tables/pm_db.h"

#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include "platform/text/codepage.h"
#include "platform/text/lettercase.h"

StartTest::StartTest()
{
    tables::ensureDictionaryTables();
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI"), "[System]\r\nLogging=1\r\n");
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), "5 141226\r\n");
    cad = std::make_unique<cadsim::CadSystem>(kv::Registry::instance());
    cad->install();
}

StartTest::~StartTest()
{
    // The application is reset before the CAD system, and both go before DESTROYGLOBALS runs.
    application.reset();
    cad.reset();
    // Whatever the run left of the process's globals goes before the next test.
    DESTROYGLOBALS();
    // Clearing this keeps a library chosen in one test, such as ZA_ENGLISH.TXT, from reaching the
    // next test.
    globals().gcLanguageLib.clear();
    deleteClosedWindows();
}

KOR2000 &StartTest::makeApplication(const QStringList &arguments, bool serveOnBus)
{
    frame::StartEnvironment environment;
    environment.arguments = arguments;
    environment.programPath = QStringLiteral("/opt/korvanel/bin/korvanel");
    environment.activationFolder = activation.path();
    environment.serveOnBus = serveOnBus;
    application = std::make_unique<KOR2000>(environment);
    // The CAD system's first start on a fresh prefix extends its support path
    // and says so.
    ui.answerMessage(kv::MessageAnswer::Ok);
    // This replaces any earlier observer. The sequence can be null, and its welcome page can be
    // gone, as after step 28; either way welcomeText is recorded empty.
    application->setStepObserver([this](int number, const QString &what) {
        const frame::StartSequence *sequence = application->startSequence();
        const WDTAWELCOME *welcome = sequence ? sequence->welcome() : nullptr;
        steps.append({number, what, welcome ? welcome->TXTACTION() : QString(),
                      userValue(QStringLiteral("\\Control Panel\\Desktop"), QStringLiteral("ForegroundLockTimeout")).toInt()});
    });
    return *application;
}

void StartTest::addProject(const QString &name) const
{
    // CHKPROJEKTDB runs first so that the project table exists before the row is appended.
    CHKPROJEKTDB();
    // The table keeps the Windows path with a trailing backslash, while mkpath below creates the
    // matching folder on the host.
    const QString folder = QStringLiteral("C:\\ZONARA\\PROJEKTE\\") + name + QStringLiteral("\\DWG\\");
    QDir().mkpath(prefix.host(QStringLiteral("C:\\ZONARA\\")) + QStringLiteral("/PROJEKTE/") + name + QStringLiteral("/DWG"));
    PM_DB table;
    table.Append();
    // Every project added here gets P_NR 1000.
    table.FieldPut(u"P_NR", 1000);
    table.FieldPut(u"P_NAME", name);
    table.FieldPut(u"Z_PFAD", folder);
    table.Commit();
    table.Close();
}

QStringList StartTest::logLines() const
{
    // The log is named after the upper-cased host name; for a host "build7" that is "BUILD7.LOG".
    const QString name = kv::upper(QSysInfo::machineHostName()) + QStringLiteral(".LOG");
    QFile file(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + name));
    QStringList lines;
    // A missing or unreadable log gives an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Only the text after the first tab is kept. Lines with no tab are skipped, including the
        // empty piece after a final newline.
        const qsizetype tab = line.indexOf('\t');
        if (tab >= 0)
            lines.append(kv::decode(line.mid(tab + 1)).trimmed()); // the log is written in Windows-1252
    }
    return lines;
}

QVariant StartTest::userValue(const QString &key, const QString &name) const
{
    return kv::Registry::instance().value(kv::RegRoot::CurrentUser, key, name);
}

QList<int> StartTest::stepNumbers() const
{
    QList<int> numbers;
    for (const Step &step : steps)
        numbers.append(step.number);
    return numbers;
}
