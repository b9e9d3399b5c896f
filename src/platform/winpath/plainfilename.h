#pragma once

#include <QStringView>

namespace winpath {

// Whether a name (an archive's entry, a login) is a plain file name that may be
// written into a folder as it stands: not empty, not "." or "..", without a folder
// part ("/" or "\"), a drive (":") or control characters.
bool isPlainFileName(QStringView name);

} // namespace winpath
