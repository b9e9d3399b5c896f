#pragma once

#include <QString>

namespace xbase {

// Raises the error of an expression that cannot be used: the description
// names the expression, the file name is the table it belongs to.
[[noreturn]] void raiseExpressionError(const QString &description, const QString &tableName);

} // namespace xbase
