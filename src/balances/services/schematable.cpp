/*
 * Creates a schema table from the given structure when no file exists at its server path, and
 * returns the name unchanged so the caller can open it through its server.
 */
#include "balances/services/schematable.h"

#include "balances/services/balancestrace.h"

#include "tables/server/serveropen.h"
#include "xbase/createtable.h"

#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"

namespace balances {

QString ensureSchemaTable(const QString &name, const QList<xbase::FieldDef> &structure)
{
    const QString path = tables::serverTablePath(name);
    if (!winpath::Environment::instance().exists(path)) {
        // Another process may make it at the same moment: the open decides.
        kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
        // A failed creation is logged at debug level and swallowed, never thrown.
        try {
            xbase::createTable(path, structure);
        } catch (const kv::Error &error) {
            qCDebug(lcBalances).noquote() << "schema table not created:" << error.toString();
        }
    }
    return name;
}

} // namespace balances
