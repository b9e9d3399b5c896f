#pragma once

#include <QString>
#include <QStringList>

namespace frame {

// The registration switches of the command line, in the order they are tested:
// "/REGISTER" and "/UNREGISTER" (each with a message), "/REGSERVER" and
// "/UNREGSERVER" (silent), each also written with "-". Only the arguments are
// looked at, each as a whole and without regard to case, never the program's
// path: a folder named "regserver" on the way to the program, or an option
// value that contains a switch, is no switch.
struct RegistrationSwitches
{
    bool registerWithMessage = false;   // "/REGISTER"
    bool unregisterWithMessage = false; // "/UNREGISTER"
    bool registerSilently = false;      // "/REGSERVER"
    bool unregisterSilently = false;    // "/UNREGSERVER"

    // The switches among the arguments (the program's path not included).
    static RegistrationSwitches fromArguments(const QStringList &arguments);

    // Whether any switch was given.
    bool any() const;

    // The end of the message "Server successfully " + text that the last given
    // switch asks for: "registered!", "unregistered!", or empty for a silent one
    // and for none.
    QString messageText() const;
};

} // namespace frame
