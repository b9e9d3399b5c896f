#pragma once

#include <QString>

namespace frame {

// The sub-system of the errors the window classes raise themselves.
inline const QString kErrorSubSystem = QStringLiteral("FRAME");

// Raises (kv::raise) a type error: an object of the wrong class was passed.
[[noreturn]] void raiseTypeError(const QString &description);

} // namespace frame
