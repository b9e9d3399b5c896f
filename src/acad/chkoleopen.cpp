#include "acad/chkoleopen.h"

#include "acad/acaderror.h"
#include "acad/acadprogid.h"

#include "platform/automation/activation.h"
#include "platform/error/errorhandler.h"

bool CHKOLEOPEN()
{
    kv::ErrorHandlerScope quiet(ACADERROR);
    try {
        kv::getActiveObject(acad::acadProgId());
        return true;
    } catch (const kv::Error &) {
        return false;
    }
}
