/*
 * Calls Use with the page's current server, then again with each server the page later announces;
 * a null page gets neither call.
 */
#include "gui/mysubdatawindow.h"

MySubDataWindow::MySubDataWindow(MyDataWindow *page, int id, const QString &resourceId)
    : MyDataWindow(page, resourceId)
    , mPage(page)
    , mId(id)
{
    if (!page)
        return;
    Use(page->SERVER());
    connect(page, &MyDataWindow::serverChanged, this, [this](QObject *server) { Use(server); });
}
