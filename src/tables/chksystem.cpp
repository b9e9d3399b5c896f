#include "tables/chksystem.h"

#include "tables/createautoinc.h"
#include "tables/server/filetools.h"
#include "tables/tablestrace.h"

#include "tables/server/dbautoinc.h"

#include "settings/globals.h"

#include "xbase/table.h"

#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"

bool CHKSYSTEM()
{
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    try {
        const QString folder = globals().gcDBKPath;
        if (!winpath::Environment::instance().setCurrentDir(folder))
            return false;
        if (!tables::isRegularFile(folder + QStringLiteral("AUTOINC.DBF")) && !CREATEAUTOINC())
            return false;
        xbase::Table counter;
        counter.open(folder + QStringLiteral("AUTOINC"), xbase::OpenOptions().setShared(false));
        const xbase::OrderDeclaration order = dbAutoInc::order();
        tables::eraseFile(folder + order.file + QStringLiteral(".CDX")); // a new file, not an added order
        counter.orders().createOrder(order.name, order.file, order.key);
        counter.close();
        return true;
    } catch (const kv::Error &error) {
        qCDebug(tables::lcTables).noquote() << "CHKSYSTEM failed:" << error.toString();
        return false;
    }
}
