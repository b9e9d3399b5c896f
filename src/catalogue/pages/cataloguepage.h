#pragma once

#include "catalogue/pages/controlevent.h"

#include "frame/recorddatawindow.h"

#include <QHash>
#include <QPointer>

#include <functional>

class QLineEdit;

namespace xbase {
class Table;
}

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
// How a page plugs in (a form class, a page class and one registration line):
//  - derive the form class NAME_FRM from CataloguePage and the behaviour class
//    NAME from the form; construct with (owner window, 0): the page binds to
//    the owner's server at once and keeps the owner;
//  - register the class by name where the program starts (PageRegistry), and
//    the window creates it by that name;
//  - the form creates its controls, then calls connectControls(): they are
//    bound, and the user's actions reach the handlers below with a
//    ControlEvent whose NAMESYM names the control; the generated accessors of
//    its controls are CATALOGUE_PAGE_FIELD(NAME);
//  - a group frame is a sibling created before the controls it surrounds,
//    never their Qt parent, so that each control's enabled state is its own;
//  - override loadRecord() for what binding does not show (previews, unbound
//    controls), CHKCONTROLS() for the enabling check from the owner's state
//    (state(): NTOPO, the variant flags, SUPPORTPATH, ...), recheck() for -1
//    where the page's rule asks for it, the handlers for the controls, SHOW()
//    for what happens when the page comes to the front and DESTROY() for what
//    the page must release.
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
    // 3 and the server's go-top notice loadRecord() and CHKCONTROLS(), 9999
    // CHKCONTROLS(), -1 recheck(); the base's result is returned.
    QVariant NOTIFY(int code, const QVariant &description = {}) override;

    // The enabling check: enables and disables the page's controls from the
    // owner's state. The base has nothing to check.
    virtual void CHKCONTROLS() {}

    // The page came to the front (its tab was chosen), after the base showed it.
    virtual void SHOW() {}

    // The owner lets go of the page: it releases what it made itself, then
    // the base unbinds it.
    virtual void DESTROY();

    // The user clicked a button: a push button runs the page's member of its
    // name (KV_COMMAND); a check box or radio button reaches an override (a
    // bound one after its field was written). An override calls the base.
    virtual void BUTTONCLICK(const ControlEvent &event);

    // The user changed the text of an edit (typed, pasted, cut) or of an
    // editable list (typed, or an item chosen, before LISTBOXSELECT); a bound
    // control's field holds the text already.
    virtual void EDITCHANGE(const ControlEvent &event) { Q_UNUSED(event) }

    // The user chose an entry of a list (a combo box's activation, a list's
    // current row).
    virtual void LISTBOXSELECT(const ControlEvent &event) { Q_UNUSED(event) }

    // The user double-clicked an entry of a list.
    virtual void LISTBOXCLICK(const ControlEvent &event) { Q_UNUSED(event) }

    // The window the page belongs to; null when gone.
    MyDataWindow *ownerWindow() const { return mOwner.data(); }

    // The owner's state; null when the owner is no object-management window.
    ObjectWindowState *state() const;

    // The owner's SUPPORTPATH and LINETYPES; none without an owner.
    QStringList supportPath() const;
    QStringList lineTypes() const;

protected:
    // Shows what binding does not: previews, controls bound under another name.
    virtual void loadRecord() {}

    // Answers -1; the base ignores it.
    virtual void recheck() {}

    // Finishes a form whose controls stand: binds them by name and connects
    // the user's actions to the handlers.
    void connectControls();

    // Whether the page is bound to a server with an open table.
    bool serverInUse() const;

    // Switches a list of controls together (a half of the page), on every run.
    static void setControlsEnabled(const QList<QWidget *> &controls, bool enable);

    // Switches a half only when its first control (its frame) is not in that
    // state already, for checks that touch nothing unchanged.
    static void switchHalf(const QList<QWidget *> &controls, bool enable);

    // The shared choices, each through its modal chooser (PageChoosers); each
    // writes nothing until its chooser has closed, and a cancel changes nothing.
    //  - block: the drawing chosen from the owner's support folders; a name
    //    empty after trimming, one the field cannot hold as it is (the user
    //    is told why), or one accept refuses, changes nothing; else it goes
    //    into the edit and the field;
    //  - line type: from the owner's LINETYPES, titled "Linientyp wählen...";
    //    taken only when longer than one character after trimming;
    //  - colour: the colour dialog at the edit's number; the edit shows the
    //    number ("12"), the field keeps it three wide (" 12").
    // True when a choice was taken (the page then refreshes its preview).
    bool chooseBlock(QLineEdit *edit, QStringView field,
                     const std::function<bool(const QString &)> &accept = {});
    bool chooseLineType(QLineEdit *edit, QStringView field);
    bool chooseColour(QLineEdit *edit, QStringView field, bool byLayer, bool byBlock);

    // Writes a colour index into its field as the drawing side reads it,
    // three wide and right-aligned (" 12"); the edit keeps what it shows.
    void putColourIndex(QStringView field, int colour);

    // The generated accessors: the value under a control's name through the
    // window's field access, the field's when the server has a field of that
    // name, else what the control shows; the assign also keeps the value.
    QVariant fieldAccess(QStringView name) const;
    void fieldAssign(QStringView name, const QVariant &value);

    // The words a refusal of a name uses: the field's label in the code-page
    // message ("Block"), the start of the length message ("Der Blockname")
    // and the closing line ("Der Block bleibt, wie er ist.").
    struct NameWords
    {
        QString label;
        QString longName;
        QString stays;
    };

    // Whether a name chosen for a field cannot be stored there as it is: the
    // table would cut a longer one, or store "?" for a character outside its
    // code page, and the record would name something that does not exist.
    // The user is told why and that the field keeps its value.
    bool refusesName(QStringView field, const QString &name, const NameWords &words);

public:
    // refusesName for a chosen drawing's name in a block field of a table,
    // told to the user over a window (a page or a sub-page of one).
    static bool refusesBlockName(QWidget *owner, const xbase::Table *table, QStringView field, const QString &name);

protected:

    void showEvent(QShowEvent *event) override;

private:
    // refusesName over a window and a table.
    static bool refusesName(QWidget *owner, const xbase::Table *table, QStringView field, const QString &name,
                            const NameWords &words);

    // Runs a handler; an error has gone to the error handler and must not cross the event loop.
    void handle(const std::function<void()> &handler);

    QPointer<MyDataWindow> mOwner;
    QHash<QString, QVariant> mAssigned; // the values the generated assigns were given
};

} // namespace catalogue
