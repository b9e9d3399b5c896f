#include "acad/sendcommand.h"

#include "acad/acadcmd.h"
#include "acad/acadtrace.h"

#include "settings/logging.h"

namespace acad {

bool sendCommand(const CommandText &command)
{
    if (command.isRefused()) {
        logRefused(command);
        return false;
    }
    ACADCMD(command.text());
    return true;
}

void logRefused(const CommandText &command)
{
    LOGGING(command.reason());
    qCWarning(lcAcad).noquote() << command.reason();
}

} // namespace acad
