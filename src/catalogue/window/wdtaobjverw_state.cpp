// The window's state from the current record, the defaults of a new record
// and the user's edits.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/pages/cataloguepage.h"
#include "catalogue/services/designationtable.h"

#include "gui/mytabcontrol.h"

#include <QLineEdit>
#include <QPushButton>

QVariant WDTAOBJVERW::NOTIFY(int code, const QVariant &description)
{
    const QVariant answer = WDTAOBJVERW_FRM::NOTIFY(code, description);
    // The server's go-top notice is a record change too.
    if (code == catalogue::kRecordChanged || code == NOTIFYGOTOP)
        derive();
    // A field put, typed on the window or a page or written by a page's code,
    // is a change "Übernehmen" saves with the next click, not after the next tick.
    if (code == NOTIFYFIELDCHANGE && !BUSY())
        markEdited();
    enableDraw();
    if (code == catalogue::kRecheck)
        CHKPBSAVE();
    return answer;
}

// Code 3: the state from the record, then the page in front follows it.
void WDTAOBJVERW::derive()
{
    if (xbase::Table *table = boundTable())
        deriveFromRecord(*table);
    else
        NTOPO(99);
    if (catalogue::CataloguePage *current = page(CURRENTTAB()))
        current->NOTIFY(catalogue::kRecordChanged);
}

// A group cannot be drawn.
void WDTAOBJVERW::enableDraw()
{
    mPBDRAW->setEnabled(!catalogue::isGroupKey(CODE_NR()));
}

void WDTAOBJVERW::SETDEFAULTS()
{
    if (xbase::Table *table = boundTable(); table && table->isOpen())
        catalogue::putNewRecordDefaults(*table);
}

void WDTAOBJVERW::EDITCHANGE(QObject *control)
{
    if (control == mTYPUS)
        LTYPUSCHANGED(true);
}

// A put that leaves every field as read (a refused entry put back) leaves
// nothing to save.
void WDTAOBJVERW::markEdited()
{
    const xbase::Table *table = boundTable();
    LDATACHANGED(table && table->isOpen() && table->isChanged());
    mPBSAVE->setEnabled(LDATACHANGED());
}

// Text typed into the window, the page in front or a sub-page of it that its
// field has not taken yet (a number half typed) goes into the record now; the
// pages not bound have none.
void WDTAOBJVERW::takeTypedText()
{
    commitEdits();
    for (MyDataWindow *part : findChildren<MyDataWindow *>())
        part->commitEdits();
}
