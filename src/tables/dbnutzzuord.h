#pragma once

#include "tables/keycodetable.h"

// The server of the ArcInfo key codes, NUTZZORD.DBF of the work folder.
class dbNutzZuOrd : public tables::KeyCodeTable
{
public:
    dbNutzZuOrd()
        : KeyCodeTable(QStringLiteral("NUTZZORD"))
    {
    }
};
