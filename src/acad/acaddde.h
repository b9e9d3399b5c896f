#pragma once

#include <QString>

namespace acad {

// The DDE service of release 14, through which its command strings travel.
inline const QString kDdeService = QStringLiteral("autocad.r14.dde");

// The service's topic for commands.
inline const QString kDdeTopic = QStringLiteral("SYSTEM");

} // namespace acad
