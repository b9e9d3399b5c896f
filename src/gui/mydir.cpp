/*
 * Forwards the mask to the shared winpath Environment's list.
 */
#include "gui/mydir.h"

QList<winpath::DirEntry> MyDir(const QString &mask)
{
    return winpath::Environment::instance().list(mask);
}
