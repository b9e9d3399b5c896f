#pragma once

#include <QString>

namespace frame {

// The host path of a content file in the work folder ("korva.mpg",
// "VEMO.GIF"), whether it exists or not; empty when the work folder's drive
// has no mapping. Works before INITGLOBALS.
QString workFolderFile(const QString &name);

} // namespace frame
