#pragma once

#include "tables/keycodetable.h"

// The server of the Stadtbau key codes, STADTBAU.DBF of the work folder.
class dbStadtbau : public tables::KeyCodeTable
{
public:
    dbStadtbau()
        : KeyCodeTable(QStringLiteral("STADTBAU"))
    {
    }
};
