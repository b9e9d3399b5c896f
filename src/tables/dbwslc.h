#pragma once

#include "tables/keycodetable.h"

// The server of the WSLC key codes, WSLC.DBF of the work folder.
class dbWSLC : public tables::KeyCodeTable
{
public:
    dbWSLC()
        : KeyCodeTable(QStringLiteral("WSLC"))
    {
    }
};
