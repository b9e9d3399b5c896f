/*
 * Raises argument-code errors of the FRAME sub-system carrying the given description.
 */
#include "gui/frameerror.h"

#include "platform/error/errorhandler.h"

namespace frame {

void raiseTypeError(const QString &description)
{
    kv::raise(kv::Error(kErrorSubSystem, kv::GenCode::Arg, description));
}

} // namespace frame
