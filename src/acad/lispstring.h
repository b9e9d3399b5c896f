#pragma once

#include <QString>

namespace acad {

// A text as a string literal of the drawing side's LISP, in double quotes with
// backslashes and double quotes escaped, so that data put into a command
// string stays one argument whatever it holds.
QString lispString(const QString &text);

} // namespace acad
