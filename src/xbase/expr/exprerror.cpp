#include "xbase/expr/exprerror.h"

#include "platform/error/errorhandler.h"

namespace xbase {

void raiseExpressionError(const QString &description, const QString &tableName)
{
    // The sub-system of every table-layer error.
    kv::raise(kv::Error(QStringLiteral("BASE"), kv::GenCode::Arg, description, tableName));
}

} // namespace xbase
