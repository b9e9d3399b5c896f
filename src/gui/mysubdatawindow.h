#pragma once

#include "gui/mydatawindow.h"

#include <QPointer>

// A data window placed inside another data window, its page (the sub-pages
// of a page of the object-management window). It works on its page's server
// and follows the page's binding: bound when the page is bound, unbound when
// the page is unbound, so that the owner's bulk work moves the table without
// it. While bound it gets the server's notices itself; what the page passes on
// (its code 3 after it was bound anew) comes through NOTIFY.
class MySubDataWindow : public MyDataWindow
{
    Q_OBJECT

public:
    // The window inside its page, on the page's server; id is the page's
    // control the window is placed on, resourceId the name of its form.
    MySubDataWindow(MyDataWindow *page, int id, const QString &resourceId);

    // The page the window is placed in; null when gone.
    MyDataWindow *ownerPage() const { return mPage.data(); }

    // The control id of the page's frame the window stands on.
    int controlId() const { return mId; }

private:
    QPointer<MyDataWindow> mPage;
    int mId;
};
