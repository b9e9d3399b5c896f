#include "frame/kv/mydatawindow.h"

MyDataWindow::MyDataWindow(QWidget *owner, const QString &resourceId)
    : QWidget(owner)
{
    setObjectName(resourceId);
    setFont(kv::DialogUnits::dialogFont());
}

void MyDataWindow::Use(QObject *server)
{
    if (mServer == server)
        return;
    mServer = server;
    emit serverChanged(server);
}
