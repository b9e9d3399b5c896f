#pragma once

#include "platform/error/errorhandler.h"

#include <QMetaType>
#include <QString>

namespace frame {

// The run time's standard error handler, in force before the program installs
// its own and published to it as BSTDERROR: it adds one line about the error to
// FRMERROR.LOG in the work folder (date and time, sub-system, codes,
// description, file, arguments, where it was raised), shows the error in a
// box captioned "Fehler", and lets the error go on to the innermost recovery
// block. A log that cannot be written is traced.
void standardErrorHandler(const kv::Error &error);

// The line the standard handler writes for an error, after the date and time.
QString standardErrorLine(const kv::Error &error);

// The text of the standard handler's box: the description, then the
// sub-system, the codes and the file (when the description does not name it).
QString standardErrorText(const kv::Error &error);

} // namespace frame

// A handler travels as a named global (BSTDERROR) in a QVariant.
Q_DECLARE_METATYPE(kv::ErrorHandler)
