#pragma once

#include <QString>

namespace frame {

// The project key of a project name: umlauts and "ß" replaced (REPLACEUMLAUTS),
// every blank as "_", upper case ("Straße Süd" gives "STRASSE_SUED"). The key
// of a key is the key itself. Project windows are kept under it for automation
// clients.
QString projectKey(const QString &name);

} // namespace frame
