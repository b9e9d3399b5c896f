#include "acad/getmapversion.h"

#include "acad/acadcmd.h"
#include "acad/acadgetvar.h"
#include "acad/acadretry.h"
#include "acad/astext.h"
#include "acad/commandstrings.h"
#include "acad/sendcommand.h"

#include <optional>

QString GETMAPVERSION()
{
    const QString users1 = QStringLiteral("USERS1");
    // Read once: a later attempt would find the version of an earlier one there.
    std::optional<QString> previous;
    bool asked = false;
    const QString version = acad::withRetry(acad::retryStart(), QStringLiteral("?"), [&] {
        if (!previous)
            previous = acad::asText(ACADGETVAR(users1));
        asked = true;
        ACADCMD(acad::cmd::MV1());
        return acad::asText(ACADGETVAR(users1));
    });
    if (asked)
        acad::sendCommand(acad::cmd::MV2(*previous));
    return version;
}
