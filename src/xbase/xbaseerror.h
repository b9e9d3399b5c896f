#pragma once

#include "platform/error/error.h"

#include <QString>

namespace xbase {

// Every error of the table layer carries this sub-system, so that the
// application's handler recognises a table that cannot be opened (code 21).
inline const QString kErrorSubSystem = QStringLiteral("BASE");

// Raises a table-layer error through kv::raise (installed handler, then throw).
// fileName is the Windows-form path of the file concerned.
[[noreturn]] void raiseError(int genCode, const QString &description, const QString &fileName = {});

// Passes a table-layer error to the installed error handler and returns: for
// damage that leaves the rest of a table usable.
void reportError(int genCode, const QString &description, const QString &fileName = {});

} // namespace xbase
