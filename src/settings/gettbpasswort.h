#pragma once

#include <QString>

// Asks for the Topobase password in a masked input dialog and returns the text
// as typed; a cancelled dialog gives the empty text. The password is neither
// kept nor logged.
QString GETTBPASSWORT();
