#include "acad/acadstart.h"

#include "acad/acadcall.h"
#include "acad/acadcmd.h"
#include "acad/acadconnection.h"
#include "acad/acaderror.h"
#include "acad/acadgetvar.h"
#include "acad/acadprogid.h"
#include "acad/acadregistry.h"
#include "acad/acadretry.h"
#include "acad/acadsetprop.h"
#include "acad/activeorcreated.h"
#include "acad/chkacadcurver.h"
#include "acad/chkacadprofil.h"
#include "acad/chkacadsupportpath.h"
#include "acad/commandstrings.h"
#include "acad/programsettings.h"
#include "acad/setacadcaption.h"

#include "gui/namedglobals.h"
#include "gui/registryaccess.h"
#include "settings/globals.h"
#include "settings/loadlangstring.h"
#include "settings/logging.h"
#include "settings/registrykeys.h"
#include "options/extrasoptions.h"
#include "platform/clock/clock.h"
#include "platform/error/errorhandler.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

namespace {

// The suite's name for the support path and its profile when none is set.
const QString kSuite = QStringLiteral("Zonara Korvanel 5");

// How long the CAD system gets to go away before it is started again.
constexpr qint64 kRestartWaitR15Ms = 10000;
constexpr qint64 kRestartWaitR14Ms = 5000;

// What the preparation asks of the start: go on, restart the CAD system, or
// leave alone a CAD system that gave no release text (each further call would
// only wait its minute in vain).
enum class Next { Done, Restart, Unanswered };

QString currentFolder()
{
    return winpath::Environment::instance().currentDir();
}

void warnNotStarted()
{
    kv::ui().messages->show({.text = QStringLiteral("Ich konnte AutoCAD Map nicht starten\r\n"
                                                    "Bitte überprüfen Sie, ob AutoCAD Map korrekt installiert ist und "
                                                    "ohne Fehlermeldungen startet"),
                             .caption = QStringLiteral("Start von AutoCAD"),
                             .icon = kv::MessageIcon::Warning});
}

// The profile the suite uses: the option, the INI entry, the suite's own name.
QString profileName()
{
    QString profile = acad::extrasString(options::kCadProfile);
    if (profile.isEmpty())
        profile = acad::programIniString(options::ini::kCad, options::ini::kCadProfile);
    return profile.isEmpty() ? kSuite : profile;
}

// An existing profile becomes the one the CAD system starts with next.
void presetStartProfile(const QString &profile)
{
    const QString key = acad::profilesKey(acad::currentProduct());
    if (acad::hasSubKey(kv::RegRoot::CurrentUser, key, profile))
        kv::registryWrite(kv::RegRoot::CurrentUser, key, QString(), profile);
}

// The running CAD system of the ProgID, or a new one; false when neither.
bool attach(const QString &progId)
{
    acad::connection().OACAD = acad::activeOrCreated(progId);
    return !acad::connection().OACAD.isNull();
}

// Reads the release text until the CAD system gives one; false when it gives
// none within 60 seconds of the first read or the read gives up.
bool readRelease()
{
    const qint64 first = acad::retryStart();
    for (;;) {
        const QVariant version = ACADGETVAR(QStringLiteral("ACADVER"));
        if (version.typeId() == QMetaType::Bool)
            return false;
        acad::connection().gcAcadVer = version.toString();
        if (!version.toString().trimmed().isEmpty())
            return true;
        if (!acad::nextAttempt(first))
            return false;
    }
}

// Profile, visibility, support path and plot style; a support path that had
// to be extended asks for one restart of the CAD system.
Next prepare(const QString &profile, bool restarted)
{
    kv::ErrorHandlerScope quiet(ACADERROR);
    if (!readRelease()) {
        warnNotStarted();
        return Next::Unanswered;
    }
    try {
        if (!CHKACADPROFIL(profile))
            return Next::Done;
        ACADSETPROP(QStringLiteral("VISIBLE"),
                    RegistryReadInt(QStringLiteral("CU"), frame::kProductKey, QStringLiteral("ShowAcadOnStartup")) == 1);
        const QString sysPath = globals().gcSYSPath;
        LOGGING(QStringLiteral("Prüfe Supportpfad mit Ausgangsverzeichnis: ") + sysPath);
        if (ChkAcadSupportPath(sysPath, kSuite) || restarted)
            return Next::Done;
        const QString release = acad::connection().gcAcadVer;
        if (release.contains(QLatin1StringView("15"))) {
            ACADCALL(QStringLiteral("QUIT"));
            kv::Clock::instance().sleepMs(kRestartWaitR15Ms);
            return Next::Restart;
        }
        if (release.contains(QLatin1StringView("14")) || release.contains(QLatin1StringView("13"))) {
            ACADCALL(QStringLiteral("QUIT"));
            kv::ui().messages->show(
                {.text = QStringLiteral("Die Änderungen im Supportpfad werden erst nach einem Neustart von AutoCAD Map wirksam.\r\n"
                                        "Ich entferne jetzt AutoCAD Map aus dem Speicher und lade es dann neu."),
                 .caption = LOADLANGSTRING(QStringLiteral("AutoCAD Supportpfad"), 5025),
                 .icon = kv::MessageIcon::Information});
            kv::Clock::instance().sleepMs(kRestartWaitR14Ms);
            return Next::Restart;
        }
    } catch (const kv::Error &) {
        // The preparation stops here; the start goes on with the start commands.
    }
    return Next::Done;
}

void sendStartCommands(bool unloadTbBasis)
{
    if (unloadTbBasis)
        ACADCMD(acad::cmd::ST1());
    for (const QString &command : {acad::cmd::ST2(), acad::cmd::ST3(), acad::cmd::ST4(), acad::cmd::ST5(), acad::cmd::ST6()})
        ACADCMD(command);
}

} // namespace

void ACADSTART()
{
    LOGGING(QStringLiteral("Starte AutoCAD... -Arbeitsverzeichnis: ") + globals().gcDBKPath
            + QStringLiteral(" Aktuelles Verzeichnis: ") + currentFolder());
    const QString profile = profileName();
    const bool unloadTbBasis = acad::extrasString(options::kUnloadTbBasis) == u"1";
    // A missing CAD system has been reported; a start that fails for want of it says nothing more.
    const bool installationReported = !CHKACADCURVER();
    presetStartProfile(profile);
    LOGGING(QStringLiteral("Aktuelles AutoCAD-Profil (vor AutoCAD-Start): ") + profile);

    Next next = Next::Done;
    if (!acad::programIniString(QStringLiteral("System"), QStringLiteral("LoadMap")).startsWith(u'0')) {
        const QString progId = acad::acadProgId();
        LOGGING(progId == acad::kAcadProgId ? QStringLiteral("Starte AutoCAD.Application (ohne Versionsinfo)")
                                            : QStringLiteral("Starte ") + progId);
        bool restarted = false;
        for (;;) {
            if (!attach(progId)) {
                if (!installationReported)
                    warnNotStarted();
                break;
            }
            next = prepare(profile, restarted);
            if (next != Next::Restart)
                break;
            restarted = true;
        }
    }

    const bool answering = next != Next::Unanswered;
    if (answering)
        sendStartCommands(unloadTbBasis);
    SetGlobal(QStringLiteral("OACAD"), acad::connection().OACAD.toVariant());
    if (answering)
        SETACADCAPTION();
}
