#include "tables/server/myserver.h"

#include "tables/server/serveropen.h"

MyServer::MyServer(const QString &file, std::optional<bool> shared, bool readOnly, const QString &driver,
                   QObject *parent)
    : MyServer(file, shared, readOnly, driver, {}, parent)
{
}

MyServer::MyServer(const QString &file, std::optional<bool> shared, bool readOnly, const QString &driver,
                   const tables::OrderSpecs &orders, QObject *parent)
    : xbase::Table(parent)
    , mDriver(tables::parseTableDriver(driver))
{
    tables::openServerTable(*this, file, shared, readOnly, mDriver, orders);
}

void MyServer::TurboEin()
{
    if (mTurbo)
        return;
    mTurbo = true;
    suspendNotification();
}

void MyServer::TurboAus()
{
    if (!mTurbo)
        return;
    mTurbo = false;
    resetNotification();
    if (!isNotificationSuspended())
        emit notified(xbase::Notification::RecordChanged, 0);
}
