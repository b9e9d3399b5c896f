#pragma once

#include <QString>

namespace frame {

// Adds one line to FRMERROR.LOG in the work folder: the date and time, a blank,
// then the text. False, and traced, when the log cannot be written.
bool writeErrorLog(const QString &text);

} // namespace frame
