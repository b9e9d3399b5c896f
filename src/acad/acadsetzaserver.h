#pragma once

#include <QVariant>

// Hands a server object to the suite's dockable containers: each container of
// the CAD system whose caption, upper-cased, is "ZONARA" shows its property
// pages and then gets the server, in container order. Returns at once when no
// container object can be had; an error after that goes to the error handler
// in force and on to the caller.
void ACADSETZASERVER(const QVariant &server);
