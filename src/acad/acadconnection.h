#pragma once

#include "platform/automation/automationref.h"

#include <QString>
#include <QVariant>

namespace acad {

// The program's one connection to the CAD system. ACADSTART fills the object
// and the release text; ACADCMD keeps the caption it read last.
struct Connection
{
    kv::AutomationRef OACAD; // the CAD system's application object; empty when none is attached
    QString gcAcadVer;       // its system variable ACADVER as read after attaching; empty before
    QVariant gcAcadCaption;  // the caption ACADCMD read last: a text, or no value
};

// The connection of the process (GUI thread).
Connection &connection();

// The object model a release text selects: the 2000 family when it contains
// "15", release 14 (commands over DDE) when it contains "14", else another
// release, to which no command is sent.
enum class Release { R15, R14, Other };

// The release of a release text.
Release releaseOf(const QString &acadVer);

// The release of the attached CAD system.
Release currentRelease();

} // namespace acad
