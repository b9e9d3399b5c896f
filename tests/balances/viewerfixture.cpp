/*
 * Builds and tears down the setting the viewer tests run in. The constructor creates an
 * application object from a start environment and sets up a log file for computer PC1. It starts a
 * simulated CAD system and attaches it to the global connection, then registers the two balance
 * window classes so they can be created by name. The helpers write and locate tables in
 * balancestest::kFolder, open windows through the class registry and record them in windows, and
 * read back the CAD journal and the log. The destructor undoes the setup in reverse order,
 * starting with the windows the test opened.
 */
#include "viewerfixture.h"

#include "balances/viewer/wdtaflbil.h"
#include "balances/viewer/wexplobjtop.h"

#include "acad/acadconnection.h"
#include "cadsim/acadapplication.h"
#include "cadsim/journal.h"
#include "gui/kv_logfile.h"
#include "gui/mytabcontrol.h"
#include "settings/globals.h"
#include "gui/windowclasses.h"
#include "platform/registry/registry.h"
#include "platform/text/codepage.h"
#include "platform/winpath/winpath.h"

#include <QFile>

namespace {

const QString kLog = QStringLiteral("C:\\ZONARA\\DBK\\PC1.LOG");

} // namespace

ViewerTest::ViewerTest()
{
    frame::StartEnvironment environment;
    environment.programPath = QStringLiteral("/opt/korvanel/bin/korvanel");
    environment.activationFolder = activation.path();
    environment.serveOnBus = false;
    application = std::make_unique<KOR2000>(environment);

    globals().gcComputerName = QStringLiteral("PC1");
    globals().goLogFile = std::make_unique<KV_LogFile>(kLog, true);

    cad = std::make_unique<cadsim::CadSystem>(kv::Registry::instance());
    cad->install();
    // The global connection gets the started application and its ACADVER, so the code under test
    // finds a running, attached CAD system.
    acad::connection().OACAD = kv::AutomationRef(cad->start());
    acad::connection().gcAcadVer = cad->variable(QStringLiteral("ACADVER")).toString();
    // Empties the journal so tests see only what they themselves cause, not the start-up entries.
    clearCad();

    WDTAFLBIL::registerWindowClass();
    WEXPLOBJTOP::registerWindowClass();
}

ViewerTest::~ViewerTest()
{
    // Windows that were already deleted are held as null by QPointer, and deleting null does
    // nothing.
    for (const QPointer<QWidget> &window : std::as_const(windows))
        delete window.data();
    deleteClosedWindows();
    // The connection is reset before the CAD system is destroyed, so it no longer holds the object
    // when the system goes away.
    acad::connection() = {};
    cad.reset();
    globals().goLogFile.reset();
    globals().gcComputerName.clear();
    application.reset();
}

void ViewerTest::addExampleSchema()
{
    balancestest::writeSchema(7, QStringLiteral("Flächennutzung"),
                              {{"Gesamtfläche", 0, {}, "ROOT"},
                               {"Bauflächen", 0, {}, "GESAMTFLÄCHE"},
                               {"Wohnbau", 0, {}, "BAUFLÄCHEN"},
                               {"Wohngebiet", 1, "10110", "WOHNBAU"},
                               {"Mischgebiet", 1, "10120", "BAUFLÄCHEN"},
                               {"Verkehr", 0, {}, "GESAMTFLÄCHE"},
                               {"Straße", 1, "60110", "VERKEHR"}});
}

QList<balancestest::Row> ViewerTest::exampleRows()
{
    // The schema codes give 1200 + 800 + 500 + 300 = 2800; 90110 with 50 has no schema node, so
    // the table's own total of 2850 exceeds the sum node by 50.
    return {{"90110", "Sondergebiet", 50, "9A"},
            {"60110", "Straße", 300, "6A"},
            {"10110", "Wohngebiet", 1200, "1A"},
            {"10120", "Mischgebiet", 500, "2A"},
            {"10110", "Wohngebiet", 800, "1B"}};
}

void ViewerTest::writeTable(const QString &prefixAndName, const QList<balancestest::Row> &rows, int decimals)
{
    balancestest::makeBalanceTable(balancestest::kFolder + prefixAndName, decimals, rows);
}

QString ViewerTest::tablePath(const QString &prefixAndName)
{
    // writeTable takes the name without an extension; the path the viewer opens adds ".DBF".
    return balancestest::kFolder + prefixAndName + QStringLiteral(".DBF");
}

WDTAFLBIL *ViewerTest::openViewer(const QString &path, const QVariant &onTop, QWidget *owner)
{
    // create returns null when the viewer refuses to open; the null is still appended, which the
    // destructor's delete handles.
    QWidget *window = frame::WindowClasses::instance().create(u"WDTAFLBIL", owner, {path, onTop});
    windows.append(window);
    return qobject_cast<WDTAFLBIL *>(window);
}

WEXPLOBJTOP *ViewerTest::openExplorer(const QString &name)
{
    QWidget *window = frame::WindowClasses::instance().create(u"WEXPLOBJTOP", nullptr, {balancestest::kFolder, name});
    windows.append(window);
    return qobject_cast<WEXPLOBJTOP *>(window);
}

QStringList ViewerTest::tabCaptions(const WDTAFLBIL &viewer)
{
    const auto *tabs = viewer.findChild<MYTABCONTROL *>(QStringLiteral("TABFLBIL"));
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions.append(tabs->tabText(i));
    return captions;
}

QStringList ViewerTest::cadCommands() const
{
    return cad->journal().commands();
}

QStringList ViewerTest::cadWindowOperations() const
{
    QStringList operations;
    for (const cadsim::Journal::Entry &entry : cad->journal().entries({cadsim::Journal::Kind::Window}))
        operations.append(entry.text);
    return operations;
}

void ViewerTest::clearCad() const
{
    cad->journal().clear();
}

QStringList ViewerTest::logLines() const
{
    QFile file(winpath::resolve(kLog));
    QStringList lines;
    // With no log file the result is simply an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    // The '\r' of CR LF lines is removed by trimmed, the empty piece after the last '\n' has no
    // tab and is skipped, and section keeps only the field between the first and second tab.
    for (const QByteArray &line : file.readAll().split('\n')) {
        // "dd.mm.yyyy hh:mm:ss PC1<tab>text"
        const QString text = kv::decode(line).trimmed();
        if (text.contains(u'\t'))
            lines.append(text.section(u'\t', 1));
    }
    return lines;
}
