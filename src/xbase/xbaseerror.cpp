#include "xbase/xbaseerror.h"

#include "platform/error/errorhandler.h"

namespace xbase {

void raiseError(int genCode, const QString &description, const QString &fileName)
{
    kv::raise(kv::Error(kErrorSubSystem, genCode, description, fileName));
}

void reportError(int genCode, const QString &description, const QString &fileName)
{
    if (const kv::ErrorHandler handler = kv::currentErrorHandler())
        handler(kv::Error(kErrorSubSystem, genCode, description, fileName));
}

} // namespace xbase
