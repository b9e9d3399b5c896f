#pragma once

#include "tables/windows/projektexplorer.h"

#include <QCoreApplication>

// Lets the event loop run until the explorer has painted and listed the
// register, which it does after its first paint; a bounded number of rounds.
inline void letExplorerList(const PROJEKTEXPLORER *explorer)
{
    for (int round = 0; round < 100 && explorer && !explorer->isListed(); ++round)
        QCoreApplication::processEvents();
}
