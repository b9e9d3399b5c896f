#pragma once

#include "frame/recorddatawindow.h"

#include <QPointer>

namespace catalogue {

class ObjectWindowState;

// The notices the object-management window and its pages exchange besides the
// table server's own (a record move, MyDataWindow::NOTIFYRECORDCHANGE, is 3).
enum PageNotice {
    kRecordChanged = MyDataWindow::NOTIFYRECORDCHANGE, // reload from the record, then check the controls
    kStateRefresh = 9999,                              // check the controls only (once a second)
    kRecheck = -1                                      // another page changed state this page depends on
};

// The base of the eleven pages of the object-management window (the type,
// legend and layer pages and the representation pages). A page is a data
// window of its own on the window's table server; its form names its controls
// after the fields they edit, so binding by name shows and edits the current
// record (MyDataWindow).
//
// How a page plugs in:
//  - derive the form class NAME_FRM from CataloguePage and the behaviour class
//    NAME from the form; construct with (owner window, 0): the page binds to
//    the owner's server at once and keeps the owner;
//  - register the class by name where the program starts (PageRegistry), and
//    the window creates it by that name;
//  - override loadRecord() for what binding does not show (previews, unbound
//    controls), CHKCONTROLS() for the enabling check from the owner's state
//    (state(): NTOPO, the variant flags, SUPPORTPATH, ...), recheck() for -1
//    where the page's Part asks for it, and SHOW() for what happens when the
//    page comes to the front.
// The owner binds the current page only (USE), unbinds the others (__UNLINK)
// and sends: 3 after a record change and on binding, 9999 once a second to
// every page, -1 between pages. It reads ALLCONTROLSDISABLED for the tab's mark.
class CataloguePage : public frame::RecordDataWindow
{
    Q_OBJECT

public:
    // The page of an owner window (the object-management window), bound to the
    // owner's server; id is the control id the owner passes (0), resourceId
    // the name of the page's form.
    CataloguePage(QWidget *owner, int id, const QString &resourceId);

    // Binds to a server; USE is the owner's name for it.
    void USE(QObject *server) { Use(server); }

    // The base's notice handling (bound controls follow a record move), then:
    // 3 loadRecord() and CHKCONTROLS(), 9999 CHKCONTROLS(), -1 recheck().
    QVariant NOTIFY(int code, const QVariant &description = {}) override;

    // The enabling check: enables and disables the page's controls from the
    // owner's state. The base has nothing to check.
    virtual void CHKCONTROLS() {}

    // The page came to the front (its tab was chosen).
    virtual void SHOW() {}

    // The window the page belongs to; null when gone.
    MyDataWindow *ownerWindow() const { return mOwner.data(); }

    // The owner's state; null when the owner is no object-management window.
    ObjectWindowState *state() const;

protected:
    // Shows what binding does not: previews, controls bound under another name.
    virtual void loadRecord() {}

    // Answers -1; the base ignores it.
    virtual void recheck() {}

    void showEvent(QShowEvent *event) override;

private:
    QPointer<MyDataWindow> mOwner;
};

} // namespace catalogue
