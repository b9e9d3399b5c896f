#pragma once

#include "platform/automation/automationerror.h"

#include <QString>
#include <QStringList>

// How ProgIDs appear on the D-Bus session bus. This is the one place that maps them.
//
// A ProgID (letters, digits and periods, beginning with a letter, as COM allows)
// becomes one element of a bus name and of an object path: letters in lower case,
// since ProgIDs compare without case, and every period as "_":
//
//   "Korvanel2000.Application"    -> element  "korvanel2000_application"
//   bus name                         "org.korvanel.Automation.korvanel2000_application"
//   object path of its object        "/org/korvanel/Automation/progid/korvanel2000_application"
//
// Objects handed out by reference get paths "/org/korvanel/Automation/object/<n>".
// The interface of every object is "org.korvanel.Automation" with the methods
// Call(s member, av args) -> v, Get(s property, av args) -> v and
// Put(s property, av args, v value); values are encoded as dbusvaluecodec.h says.
namespace kv {

// The interface name of automation objects on the bus.
inline const QString kDBusInterface = QStringLiteral("org.korvanel.Automation");

// The prefix of every object path we serve.
inline const QString kDBusRootPath = QStringLiteral("/org/korvanel/Automation");

// The D-Bus error name that carries a fault: "org.korvanel.Automation.Error.NoMember", ...
QString dbusErrorName(AutomationFault fault);

// The fault of a D-Bus error name; nothing for names of other senders.
std::optional<AutomationFault> faultOfDBusError(const QString &errorName);

// Whether the ProgID has the form COM allows (and so maps to a bus name).
bool isValidProgId(const QString &progId);

// The bus name of a ProgID; empty for a ProgID of another form.
QString dbusServiceName(const QString &progId);

// The object path of the object a ProgID's bus name serves; empty for a ProgID of another form.
QString dbusProgIdPath(const QString &progId);

// The folder the session bus reads activation files from:
// $XDG_DATA_HOME/dbus-1/services.
QString dbusActivationFolder();

// Writes the activation file that lets the session bus start the server of the
// ProgID: Name is the bus name, Exec the command (program path and arguments,
// each quoted, so no path can change what runs). False with a reason on failure.
bool writeActivationFile(const QString &progId, const QStringList &command, QString *error = nullptr,
                         const QString &folder = dbusActivationFolder());

// Removes the activation file of the ProgID; true when none is left.
bool removeActivationFile(const QString &progId, const QString &folder = dbusActivationFolder());

// The path of the ProgID's activation file in the folder.
QString activationFilePath(const QString &progId, const QString &folder = dbusActivationFolder());

} // namespace kv
