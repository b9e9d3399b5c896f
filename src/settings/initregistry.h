#pragma once

#include <QString>

// Writes the defaults of the product key at every start: "WorkDir" = the
// application's default file path (the work folder), then "StandardProfile" =
// "Zonara_Korvanel_5". A failed write is not reported.
void INITREGISTRY(const QString &defaultFilePath);
