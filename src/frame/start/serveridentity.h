#pragma once

#include <QString>

namespace frame {

// The names under which automation clients find the program's server.
inline const QString kServerProgId = QStringLiteral("Korvanel2000.Application");
inline const QString kServerVersionedProgId = QStringLiteral("Korvanel2000.Application.15");

// The server's name: the default value of its keys and its automation NAME.
inline const QString kServerName = QStringLiteral("Korvanel2000-ActiveXServer");

// The switch the registration puts into the server's start command; the
// automation system starts the program with it.
inline const QString kAutomationSwitch = QStringLiteral("/Automation");

} // namespace frame
