#pragma once

#include <QString>

namespace xbase {

// The Windows-form path of a table as opening and creating take it: absolute
// (a name without folder is in the current folder), with ".DBF" added when
// the name has no extension.
QString tablePath(const QString &path);

} // namespace xbase
