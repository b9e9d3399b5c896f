#pragma once

#include <QString>

namespace frame {

// The access code that shows the hidden maintenance command "Festsetzungen
// überarbeiten": a setting of the installation, the value "Wartungscode" of
// the product key under HKEY_LOCAL_MACHINE; when it is missing or empty, the
// code the product ships with.
QString maintenanceAccessCode();

// Whether the environment variable "Zonara" holds the access code exactly
// (letter case counts); false when the variable is not set.
bool maintenanceCommandWanted();

} // namespace frame
