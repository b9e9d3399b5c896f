#include "acad/activeorcreated.h"

#include "acad/acaderror.h"

#include "platform/automation/activation.h"
#include "platform/error/errorhandler.h"

namespace acad {

kv::AutomationRef activeOrCreated(const QString &progId)
{
    kv::ErrorHandlerScope quiet(ACADERROR);
    try {
        return kv::getActiveObject(progId);
    } catch (const kv::Error &) {
    }
    try {
        return kv::createObject(progId);
    } catch (const kv::Error &) {
        return {};
    }
}

} // namespace acad
