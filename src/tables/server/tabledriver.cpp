#include "tables/server/tabledriver.h"

#include "xbase/xbaseerror.h"

#include "platform/text/lettercase.h"

namespace tables {

TableDriver parseTableDriver(const QString &name)
{
    if (kv::equalsNoCase(name, u"DBFCDX"))
        return TableDriver::Cdx;
    if (kv::equalsNoCase(name, u"DBFNTX"))
        return TableDriver::Ntx;
    xbase::raiseError(kv::GenCode::Arg, QStringLiteral("Den Tabellentreiber %1 gibt es nicht.").arg(name));
}

QString indexExtension(TableDriver driver)
{
    return driver == TableDriver::Cdx ? QStringLiteral(".CDX") : QStringLiteral(".NTX");
}

} // namespace tables
