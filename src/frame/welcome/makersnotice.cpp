#include "frame/welcome/makersnotice.h"

#include "platform/clock/clock.h"

namespace frame {

QStringList makersNotice()
{
    const int year = kv::Clock::instance().currentDateTime().date().year();
    return {QStringLiteral("Copyright © Meridal 1996-%1").arg(year), QStringLiteral("Alle Rechte vorbehalten."),
            QStringLiteral("Software für die Bauleitplanung")};
}

} // namespace frame
