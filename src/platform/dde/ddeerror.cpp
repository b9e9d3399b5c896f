#include "platform/dde/ddeerror.h"

namespace kv {

Error ddeError(DdeFault fault, const QString &description)
{
    return Error(kDdeSubSystem, int(fault), description);
}

bool isDdeFault(const Error &error, DdeFault fault)
{
    return error.subSystem() == kDdeSubSystem && error.genCode() == int(fault);
}

} // namespace kv
