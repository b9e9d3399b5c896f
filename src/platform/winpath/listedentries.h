#pragma once

#include <QDir>

namespace winpath {

// The entries a case-blind look-up chooses from: all but "." and "..", hidden
// and system ones (broken links among them) included, in QDir's name order.
inline constexpr QDir::Filters kListedEntries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

} // namespace winpath
