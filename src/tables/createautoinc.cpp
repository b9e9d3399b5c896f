#include "tables/createautoinc.h"

#include "tables/server/filetools.h"
#include "tables/tablestrace.h"

#include "tables/server/dbautoinc.h"

#include "settings/globals.h"

#include "xbase/createtable.h"

#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"

bool CREATEAUTOINC()
{
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    try {
        xbase::createTable(globals().gcDBKPath + QStringLiteral("AUTOINC.DBF"), dbAutoInc::structure());
    } catch (const kv::Error &error) {
        qCDebug(tables::lcTables).noquote() << "AUTOINC.DBF not created:" << error.toString();
    }
    return tables::isRegularFile(winpath::Environment::instance().absolute(QStringLiteral("AUTOINC.DBF")));
}
