#include "tables/chkindexfromdic.h"

#include "tables/dbstructure.h"
#include "tables/tablestrace.h"

#include "platform/error/error.h"

bool CHKINDEXFROMDIC(xbase::Table &server, const QString &dictionaryName)
{
    try {
        const QList<xbase::OrderDeclaration> orders = DBSTRUCTURE().GETINDEX(dictionaryName);
        for (const xbase::OrderDeclaration &order : orders)
            server.orders().createOrder(order.name.trimmed(), order.file.trimmed(), order.key.trimmed());
        return !orders.isEmpty();
    } catch (const kv::Error &error) {
        qCDebug(tables::lcTables).noquote() << "CHKINDEXFROMDIC" << dictionaryName << "failed:" << error.toString();
        return false;
    }
}
