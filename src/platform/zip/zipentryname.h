#pragma once

#include <QStringView>

namespace kv {

// Whether an entry name of an archive is a plain file name that may be written
// into a folder as it stands: not empty, not "." or "..", without a folder
// part ("/" or "\"), a drive (":") or control characters.
bool isPlainEntryName(QStringView name);

} // namespace kv
