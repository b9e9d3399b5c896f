#include "tables/windows/newprojectnumber.h"

#include "tables/server/dbautoinc.h"

#include "frame/kv/namedglobals.h"

int newProjectNumber()
{
    if (const QPointer<dbAutoInc> counter = GetGlobalObject<dbAutoInc>(QStringLiteral("DBZAEHLER")))
        return counter->NewID(QStringLiteral("P_NR"));
    return dbAutoInc().NewID(QStringLiteral("P_NR"));
}
