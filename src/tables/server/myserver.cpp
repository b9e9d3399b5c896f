#include "tables/server/myserver.h"

#include "tables/server/serveropen.h"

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
