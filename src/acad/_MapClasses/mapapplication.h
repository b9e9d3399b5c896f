#pragma once

#include "acad/_MapClasses/iacadapplication.h"
#include "acad/commandtext.h"

#include "platform/automation/automationref.h"
#include "platform/error/errorhandler.h"

#include <QString>
#include <QVariant>

#include <optional>

// A wrapper of one running CAD system with Map, apart from the program's own
// connection: it attaches, makes a profile current, starts the suite's drawing
// side, reads the Map version, tests for a menu group or a loaded ARX
// application, loads one, brings the CAD system to the front and quits it. Its
// command strings travel over the DDE service of release 14, topic "SYSTEM".
//
// Loops that wait on the CAD system follow the bridge's retry rule (quiet,
// 60 seconds on the clock). Where the class reports an error, it does so
// through the application's error handler: the handler in force when the
// object was made (from the start sequence on, the program's own).
class MAPAPPLICATION : public IACADAPPLICATION
{
public:
    // The ProgID INIT attaches by default.
    static inline const QString kDefaultProgId = QStringLiteral("autocad.application");

    MAPAPPLICATION();

    // Attaches to the CAD system of the ProgID, makes the profile current and
    // starts the drawing side chosen by the application name (the profile when
    // none is given): for a name containing "QUADRAL" its ARX application, the
    // start file and the start-up function; for "KORVANEL" the last two; else
    // nothing. Passes read the active profile and set the wanted one until the
    // one read back is the wanted one, for up to 60 seconds; then the CAD
    // system is quit, the user told, and it is tried once more. When the
    // profile does not take then either, the drawing side is not started and
    // the reason is logged. An error outside the passes goes to the
    // application's handler and on to the caller.
    MAPAPPLICATION &INIT(const QString &progId = kDefaultProgId, const QString &profile = {},
                         const std::optional<QString> &applicationName = std::nullopt);

    // Forgets the profile read back and the running application, then quits
    // the CAD system; what its Quit returns.
    QVariant QUIT();

    // The Map version as map_version reports it through USERS1; "?" when it
    // cannot be had within 60 seconds. USERS1 holds its earlier value again
    // afterwards.
    QString MAPVERSION();

    // Shows the CAD system's main window, found by its caption, maximised and
    // in front; nothing when no window has that caption.
    MAPAPPLICATION &SHOW();

    // Sends a command text over DDE: request on the topic, execute, close.
    // Repeated for up to 60 seconds, then given up without a message.
    MAPAPPLICATION &EXECUTE(const QString &command);

    // Whether the CAD system reports a menu group whose name begins with the
    // group's (without case; true for an empty name). False when the exchange
    // fails, once; USERS1 holds its earlier value again afterwards.
    bool ISMENU(const QString &group);

    // The wanted profile.
    QString PROFIL() const { return mProfil; }
    void PROFIL(const QString &profile) { mProfil = profile; }

    // Whether a loaded ARX application's name begins with the name (without
    // case; "OBJECTDCL" finds "objectdcl.arx", an empty name any).
    bool ISARX(const QString &name) const;

    // Loads the ARX application under its upper-case name unless ISARX finds it.
    MAPAPPLICATION &LOADARX(const QString &name);

    // The active profile as the passes last read it.
    const QString &profileReadBack() const { return mProfileReadBack; }

    // The CAD system that was running when INIT attached; empty when none.
    const kv::AutomationRef &runningApplication() const { return mRunning; }

private:
    // How often a question through USERS1 is tried.
    enum class Tries { Once, ForOneMinute };

    bool profileTakes();
    bool pass();
    void startDrawingSide(const QString &applicationName);
    std::optional<QString> askThroughUsers1(const QString &query, Tries tries);
    QString users1() const;
    void execute(const acad::CommandText &command);

    kv::ErrorHandler mApplicationHandler;
    QString mProfil;
    QString mProfileReadBack;
    kv::AutomationRef mRunning;
};
