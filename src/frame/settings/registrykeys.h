#pragma once

#include <QString>

namespace frame {

// The product's key under HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE.
inline const QString kProductKey = QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5");

// Its subkey of the options.
inline const QString kExtrasKey = kProductKey + QStringLiteral("\\Extras");

// The subkey where the options store the fonts they chose.
inline const QString kFontsKey = kExtrasKey + QStringLiteral("\\Fonts");

} // namespace frame
