#pragma once

#include <QString>

namespace frame {

// The product's key under HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE. Its
// subkey of the options is options::kExtrasKey (options/extrasoptions.h).
inline const QString kProductKey = QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5");

} // namespace frame
