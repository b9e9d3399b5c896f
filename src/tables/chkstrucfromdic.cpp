#include "tables/chkstrucfromdic.h"

#include "tables/structureupgrade.h"

bool CHKSTRUCFROMDIC(const QString &file, const QString &driver, const QString &dictionaryName, bool *changed)
{
    tables::StructureUpgrade upgrade(file, driver, dictionaryName);
    const bool result = upgrade.run();
    if (changed)
        *changed = upgrade.changed();
    return result;
}
