#include "tables/server/myserver.h"

#include "tables/server/serveropen.h"

#include "xbase/tablecopy.h"

#include "platform/error/recover.h"

MyServer::MyServer(const QString &file, std::optional<bool> shared, bool readOnly, const QString &driver,
                   QObject *parent)
    : MyServer(file, shared, readOnly, driver, {}, parent)
{
}

MyServer::MyServer(const QString &file, std::optional<bool> shared, bool readOnly, const QString &driver,
                   const QList<xbase::OrderDeclaration> &orders, QObject *parent)
    : xbase::Table(parent)
    , mDriver(tables::parseTableDriver(driver))
{
    tables::openServerTable(*this, file, shared, readOnly, mDriver, orders);
}

bool MyServer::CopyDB(const QString &target, std::optional<qint64> count)
{
    bool copied = false;
    kv::recover([&] {
        xbase::copyTable(*this, target, count);
        copied = true;
    });
    return copied;
}
