#pragma once

#include "tables/server/myserver.h"

// The server of one balance table (FL_, LI_ or ME_ followed by the drawing's
// name), opened shared with the CDX driver. Every construction builds the
// orders "CODE_NR" (UPPER(CODE_NR)) and "OBJ_ID" (UPPER(OBJ_ID)) anew from the
// table's rows in the table's structural index, so a lost or stale index is
// repaired by the next open; other handles on the table (a viewer) keep their
// order through the rebuild. "CODE_NR" controls afterwards, on its first row.
class FLSERVER : public MyServer
{
    Q_OBJECT

public:
    // Opens the table at path + ".DBF" (the path without extension, as the
    // balance requests build it) and rebuilds its orders in path + ".CDX".
    explicit FLSERVER(const QString &path, QObject *parent = nullptr);
};
