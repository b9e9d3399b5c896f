#pragma once

#include "catalogue/pages/controlevent.h"

#include "gui/mysubdatawindow.h"
#include "platform/automation/automationtags.h"

#include <QStringList>

class QLineEdit;

namespace catalogue {
class CataloguePage;
}

// The generated accessor and assign of a field of a sub-page's form, through
// the window's field access.
#define SUBPAGE_FIELD(NAME)                                                                                            \
    QVariant NAME() const { return FieldGet(u"" #NAME); }                                                              \
    void NAME(const QVariant &value) { FieldPut(u"" #NAME, value); }

namespace representation {

// The base of the four sub-pages of the line page. A sub-page is a data window
// inside the line page (MySubDataWindow): it works on the line page's server
// and is bound and unbound with it; its form names its controls after the
// fields they edit, so binding by name shows and edits the current record.
//
// What the hosting page does (the protocol):
//  - constructs each sub-page with (the page, the id of its frame), as a child
//    of the page, and moves it to its frame's place; the sub-page has the size
//    of its form (sizeHint);
//  - passes its code 3 on (NOTIFY(3)) after it has handled it: a sub-page with
//    a rule of its own for a record change (a preview, an edit not bound by
//    name, the enabling from a field) runs it then; the server's own notices
//    reach a bound sub-page directly, and loading twice changes nothing;
//  - shows, hides, enables and disables each sub-page as a whole.
// The user's clicks reach BUTTONCLICK; a push button runs the sub-page's
// member of its name (KV_COMMAND).
class SubPage : public MySubDataWindow
{
    Q_OBJECT

public:
    // The sub-page inside a page of the object-management window, on the page's server.
    SubPage(catalogue::CataloguePage *page, int id, const QString &resourceId);

    // The user clicked a button: a push button runs the member of its name; a
    // radio button reaches an override after its group wrote the field. An
    // override calls the base first.
    virtual void BUTTONCLICK(const catalogue::ControlEvent &event);

    // The page the sub-page stands in; null when gone.
    catalogue::CataloguePage *page() const;

    // The object-management window's SUPPORTPATH; none without one.
    QStringList supportPath() const;

    // The size of the form.
    QSize sizeHint() const override { return mSize; }

protected:
    // The size of the form resource, in dialog units.
    void setFormSize(int width, int height);

    // Finishes a form whose controls stand: binds them by name and connects
    // the clicks to BUTTONCLICK.
    void connectControls();

    // The block-drawing choice from the window's support folders: a name that
    // is not empty after trimming goes into the edit and the field, unless the
    // field cannot hold it (the pages' rule, told to the user); a cancel
    // changes nothing. True when a block was taken. Nothing is written while
    // the chooser is open.
    bool chooseBlock(QLineEdit *edit, QStringView field);

private:
    QSize mSize;
};

} // namespace representation
