/*
 * Zooms the CAD view to an object, and shows the CAD window only when the command was sent.
 */
#include "balances/viewer/showobject.h"

#include "acad/acadshow.h"
#include "acad/commandstrings.h"
#include "acad/sendcommand.h"

namespace balances {

bool showObjectInCad(const QString &objectId)
{
    if (!acad::sendCommand(acad::cmd::ZOOM1(objectId)))
        return false;
    ACADSHOW();
    return true;
}

} // namespace balances
