#pragma once

#include <QString>

namespace balances {

// Asks the CAD system to zoom to one drawing object (ZOOM1 through ACADCMD)
// and then brings its window to the front, maximised (ACADSHOW). Object ids
// come from balance tables, which arrive with imported projects: an id that
// the command string refuses sends nothing, not even the show, and its reason
// goes to the activity log. True when the command was sent.
bool showObjectInCad(const QString &objectId);

} // namespace balances
