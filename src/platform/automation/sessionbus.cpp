#include "platform/automation/sessionbus.h"

#include <QByteArray>

#include <sys/stat.h>
#include <unistd.h>

namespace kv {

namespace {

const char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";

// An address of no known transport: libdbus fails on it at once, and never
// autolaunches a bus for a variable that is set.
const QByteArray kNoBus = QByteArrayLiteral("disabled:");

} // namespace

bool hasSessionBus()
{
    const QByteArray address = qgetenv(kAddressVariable);
    if (!address.isEmpty())
        return address != kNoBus;
    // libdbus takes the socket only when it is the user's own.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat status {};
    return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &status) == 0 && S_ISSOCK(status.st_mode)
           && status.st_uid == ::getuid();
}

void keepFromAutolaunchingABus()
{
    if (!hasSessionBus())
        qputenv(kAddressVariable, kNoBus);
}

} // namespace kv
