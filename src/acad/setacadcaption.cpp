#include "acad/setacadcaption.h"

#include "acad/acadconnection.h"
#include "acad/acadhandle.h"

bool SETACADCAPTION(const QString &caption)
{
    Q_UNUSED(caption);
    if (!acad::connection().OACAD.isNull())
        ACADHANDLE();
    return false;
}
