/*
 * Builds the FLBIL server: the table is created when missing, then opened through the DBFCDX
 * driver with the order FlBilN on the upper-cased name.
 */
#include "balances/services/dbflbil.h"

#include "tables/server/serveropen.h"

namespace {

const QString kTable = QStringLiteral("FLBIL");

} // namespace

dbFlBil::dbFlBil(QObject *parent)
    : MyServer(tables::createMissingTable(
                   kTable, {{QStringLiteral("BIL_NR"), 'N', 3, 0}, {QStringLiteral("NAME"), 'C', 50, 0}}),
               true, false, QStringLiteral("DBFCDX"), {{QStringLiteral("FlBilN"), kTable, QStringLiteral("UPPER(NAME)")}},
               parent)
{
}
