#pragma once

#include <QString>

namespace kv {

// The reason an operating-system call gave (an errno value) in German, as the
// program's messages say it; "Systemfehler <n>" for a code it has no words for.
// The C library's own texts follow the environment's language and would put
// English into German messages.
QString systemErrorText(int code);

} // namespace kv
