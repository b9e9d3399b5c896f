/*
 * Builds and tears down the process-wide state. INITGLOBALS fills the Globals struct and registers
 * the named globals: the INI object, counter table, folder paths, brushes and edit font.
 * DESTROYGLOBALS releases them. INITGLOBALS derives every path from workFolder, so that must be
 * set first. The log is created early so the folder steps after it are logged. DESTROYGLOBALS
 * closes the counter table before releasing it and writes the log's closing lines before the log
 * goes.
 */
#include "settings/initglobals.h"

#include "gui/debug.h"
#include "gui/editfieldlook.h"
#include "gui/font.h"
#include "gui/inifilespec.h"
#include "gui/kv_logfile.h"
#include "gui/namedglobals.h"
#include "gui/registryaccess.h"
#include "settings/folders.h"
#include "settings/globals.h"
#include "settings/logging.h"
#include "settings/normalizedirpath.h"
#include "options/extrasoptions.h"

#include "tables/server/dbautoinc.h"
#include "xbase/createtable.h"

#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <QBrush>
#include <QSysInfo>

namespace {

void logFolder(const QString &name, const QString &path)
{
    LOGGING(QStringLiteral("Setze Verzeichnisvariable %1: %2").arg(name, path));
}

// The counter table stays open for the whole run; "P_NR" gets its seed here.
void openCounterTable(const QString &workFolder)
{
    try {
        auto counter = std::make_unique<dbAutoInc>(workFolder + QStringLiteral("AUTOINC.DBF"), true, false,
                                                   QStringLiteral("DBFCDX"));
        // When no record has the key P_NR, one is appended with COUNTER 1000 and committed at
        // once, so later runs find it and keep counting from there.
        if (!counter->Seek(QStringLiteral("P_NR"))) {
            counter->Append();
            counter->FieldPut(u"SEARCHKEY", QStringLiteral("P_NR"));
            counter->FieldPut(u"COUNTER", 1000);
            counter->Commit();
        }
        // The named global takes over the table; the local pointer is empty afterwards.
        SetGlobal(QStringLiteral("DBZAEHLER"), std::move(counter));
    } catch (const kv::Error &error) {
        // The installed handler has reported it; the run goes on without counter.
        qCDebug(kv::lcKv).noquote() << "counter table not opened:" << error.toString();
    }
}

// The edit font the options chose: "1" the standard font (none published),
// "2" the fixed-width font, "3" the font the options stored.
void publishEditFont(const IniFileSpec &ini)
{
    // Any value other than "2" and "3", the empty text included, publishes no EDITFONT, just as
    // "1" does.
    const QString choice = RegistryReadString(QStringLiteral("CU"), options::kExtrasKey, options::kEditFontChoice);
    if (choice == u"2") {
        SetGlobal(QStringLiteral("EDITFONT"), QVariant::fromValue(QFont(Font::zonaraStandard())));
    } else if (choice == u"3") {
        // The options dialog stores its choice in the registry; the INI entry is
        // the older place.
        Font font;
        // When the registry holds no font, the [Fonts] entry of the INI file is read instead.
        if (!font.GetReg(options::kFontsKey, options::kEditFont))
            font.GetIni(ini, QStringLiteral("Fonts"), options::kEditFont);
        SetGlobal(QStringLiteral("EDITFONT"), QVariant::fromValue(QFont(font)));
    }
}

} // namespace

void INITGLOBALS()
{
    Globals &g = globals();
    // The backslash is added first so file names can be appended directly: "C:\ZONARA\DBK" gives
    // "C:\ZONARA\DBK\Zonara.INI".
    const QString workFolder = winpath::withTrailingBackslash(g.workFolder);

    auto ini = std::make_unique<IniFileSpec>(workFolder + QStringLiteral("Zonara.INI"));
    // The reference is taken before ownership moves into the named global OINI, which keeps the
    // object alive until DESTROYGLOBALS releases it.
    IniFileSpec &iniRef = *ini;
    SetGlobal(QStringLiteral("OINI"), std::move(ini));

    // The name is needed before the log: it names the log file, and LOGGING puts it at the front
    // of each line.
    g.gcComputerName = kv::upper(QSysInfo::machineHostName());

    // When logging is off, reset also drops a log left by an earlier call, and LOGGING then does
    // nothing.
    if (iniRef.GetInt(QStringLiteral("System"), QStringLiteral("Logging")) == 1)
        g.goLogFile = std::make_unique<KV_LogFile>(g.gcComputerName + QStringLiteral(".LOG"), true);
    else
        g.goLogFile.reset();
    // Whoever creates a table from now on, a file it keeps aside is logged.
    xbase::setKeptFileReporter([](const QString &table, const xbase::KeptFile &kept) {
        LOGGING(QStringLiteral("Tabelle %1 neu angelegt: die vorhandene Datei %2 ohne Tabelle wurde als %3 aufbewahrt")
                    .arg(table, kept.file, kept.keptAs));
    });

    // Upper-casing first makes the siblings upper case too: "c:\zonara\dbk\" gives
    // "C:\ZONARA\DBK\", then "C:\ZONARA\SYS\" for SYS.
    g.gcDBKPath = kv::upper(workFolder);
    logFolder(QStringLiteral("gcDBKPath"), g.gcDBKPath);
    g.gcSYSPath = frame::siblingFolder(g.gcDBKPath, QStringLiteral("SYS"));
    logFolder(QStringLiteral("gcSYSPath"), g.gcSYSPath);
    g.gcPRGPath = frame::siblingFolder(g.gcDBKPath, QStringLiteral("PRG"));
    logFolder(QStringLiteral("gcPRGPath"), g.gcPRGPath);
    g.gcGFKPath = frame::siblingFolder(g.gcDBKPath, QStringLiteral("GFK"));
    logFolder(QStringLiteral("gcGFKPath"), g.gcGFKPath);
    g.gcMNUPath = frame::siblingFolder(g.gcDBKPath, QStringLiteral("MNU"));
    logFolder(QStringLiteral("gcMNUPath"), g.gcMNUPath);

    // The DGM folder goes only into the named global CDGMPATH, not into Globals.
    const QString dgmPath = frame::siblingFolder(g.gcDBKPath, QStringLiteral("DGM"));
    SetGlobal(QStringLiteral("CGFKPATH"), g.gcGFKPath);
    SetGlobal(QStringLiteral("CDBKPATH"), g.gcDBKPath);
    SetGlobal(QStringLiteral("CDGMPATH"), dgmPath);
    logFolder(QStringLiteral("gcDGMPath"), dgmPath);

    // There is no Windows folder on this system; its usual place on drive C:
    // keeps the paths built from it in their Windows form.
    g.gcWinPath = NORMALIZEDIRPATH(QStringLiteral("C:\\WINDOWS"));
    // NORMALIZEDIRPATH ends the path with a backslash, so this gives "C:\WINDOWS\SYSTEM32\".
    g.gcWinSysPath = g.gcWinPath + QStringLiteral("SYSTEM32\\");

    const winpath::Environment &environment = winpath::Environment::instance();
    const QString current = environment.currentDir();
    g.gcStartDrive = QString(environment.currentDrive()) + QStringLiteral(":\\");
    // The drive letter and colon are cut off: "C:\ZONARA\DBK\" leaves "\ZONARA\DBK\", and the chop
    // makes it "\ZONARA\DBK".
    QString folder = current.mid(2);
    // The size check keeps a lone root backslash. At "C:\" the rest is "\", which stays; an empty
    // rest becomes "\" below.
    if (folder.size() > 1 && folder.endsWith(u'\\'))
        folder.chop(1);
    g.gcStartDir = folder.isEmpty() ? QStringLiteral("\\") : folder;

    // A failure to open the table is caught inside, so the steps after it still run.
    openCounterTable(workFolder);

    SetGlobal(QStringLiteral("GOBRUSHFOCUS"), QBrush(Qt::yellow));
    SetGlobal(QStringLiteral("GOBRUSHNOTFOCUS"), QBrush(Qt::white));
    SetGlobal(QStringLiteral("GLEDITSELECTALL"), true);

    publishEditFont(iniRef);
    // The look is installed last, after EDITFONT has been published or left unset.
    kv::EditFieldLook::install();
}

void DESTROYGLOBALS()
{
    Globals &g = globals();
    kv::NamedGlobals &named = kv::NamedGlobals::instance();

    g.gcDBKPath.clear();
    named.release(QStringLiteral("OINI"));
    // The QPointer is null when the table is gone, so Close is only called on a live object.
    if (const QPointer<dbAutoInc> counter = GetGlobalObject<dbAutoInc>(QStringLiteral("DBZAEHLER"))) {
        try {
            counter->Close();
        } catch (const kv::Error &error) {
            // A close error is logged, and the release below still runs.
            qCDebug(kv::lcKv).noquote() << "counter table not closed cleanly:" << error.toString();
        }
    }
    named.release(QStringLiteral("DBZAEHLER"));
    g.gcLanguage.clear();
    // The kept-file reporter is cleared before the log closes, so no table created from here on
    // reports through it.
    xbase::setKeptFileReporter({});
    // The closing lines are written only when a log exists, and before it is closed and dropped.
    if (g.goLogFile) {
        LOGGING(QStringLiteral("Ende..."));
        LOGGING(QString(50, u'*'));
        g.goLogFile->Close();
        g.goLogFile.reset();
    }
    g.ghLanguageLib.reset();
    // This runs last and releases every named global still registered.
    AxitGlobal();
}
