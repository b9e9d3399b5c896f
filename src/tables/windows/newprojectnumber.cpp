#include "tables/windows/newprojectnumber.h"

#include "tables/server/dbautoinc.h"

int newProjectNumber()
{
    return NewID(QStringLiteral("P_NR"));
}
