#pragma once

#include <QString>

namespace options {

// The key under HKEY_CURRENT_USER where the options live.
inline const QString kExtrasKey = QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Extras");

// Its subkey of the font the general page's "..." chose.
inline const QString kFontsKey = kExtrasKey + QStringLiteral("\\Fonts");

} // namespace options
