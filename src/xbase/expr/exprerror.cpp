#include "xbase/expr/exprerror.h"

#include "platform/error/errorhandler.h"

namespace xbase {

void raiseExpressionError(const QString &description, const QString &tableName)
{
    kv::raise(kv::Error(QStringLiteral("XBASE"), kv::GenCode::Arg, description, tableName));
}

} // namespace xbase
