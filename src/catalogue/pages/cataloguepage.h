#pragma once

#include "frame/recorddatawindow.h"

#include <QHash>
#include <QPointer>

class QAbstractButton;

// The generated accessor and assign of a control of a page's form, by its name.
#define CATALOGUE_PAGE_FIELD(NAME)                                                                                     \
    QVariant NAME() const { return fieldAccess(u"" #NAME); }                                                           \
    void NAME(const QVariant &value) { fieldAssign(u"" #NAME, value); }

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
//  - the form creates its controls, then calls connectControls(): they are
//    bound, a push button runs the page's command of its name and the other
//    buttons' clicks reach BUTTONCLICK; the generated accessors of its
//    controls are CATALOGUE_PAGE_FIELD(NAME);
//  - override loadRecord() for what binding does not show (previews, unbound
//    controls), CHKCONTROLS() for the enabling check from the owner's state
//    (state(): NTOPO, the variant flags, SUPPORTPATH, ...), recheck() for -1
//    where the page asks for it, BUTTONCLICK() for its buttons and check
//    boxes, and SHOW() for what happens when the page comes to the front.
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

    // A check box or radio button of the form was clicked (a button of a bound
    // radio group after its field was written); a push button runs the page's
    // command of its own name instead.
    virtual void BUTTONCLICK(QAbstractButton *button) { Q_UNUSED(button) }

    // The window the page belongs to; null when gone.
    MyDataWindow *ownerWindow() const { return mOwner.data(); }

    // The owner's state; null when the owner is no object-management window.
    ObjectWindowState *state() const;

protected:
    // Shows what binding does not: previews, controls bound under another name.
    virtual void loadRecord() {}

    // Answers -1; the base ignores it.
    virtual void recheck() {}

    // Finishes a form whose controls stand: binds them by name, sends the
    // clicks of its check boxes and radio buttons to BUTTONCLICK and runs a
    // push button's command of its own name (KV_COMMAND).
    void connectControls();

    // Whether the page is bound to a server with an open table.
    bool serverInUse() const;

    // The generated accessors: the value under a control's name through the
    // window's field access, the field's when the server has a field of that
    // name, else what the control shows; the assign also keeps the value.
    QVariant fieldAccess(QStringView name) const;
    void fieldAssign(QStringView name, const QVariant &value);

    void showEvent(QShowEvent *event) override;

private:
    QPointer<MyDataWindow> mOwner;
    QHash<QString, QVariant> mAssigned; // the values the generated assigns were given
};

} // namespace catalogue
