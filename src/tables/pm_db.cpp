#include "tables/pm_db.h"

PM_DB::PM_DB(const QString &file, std::optional<bool> shared, std::optional<bool> readOnly, const QString &driver,
             QObject *parent)
    : PM_DB_FRM(file, true, false, driver, parent)
{
    Q_UNUSED(shared)
    Q_UNUSED(readOnly)
}
