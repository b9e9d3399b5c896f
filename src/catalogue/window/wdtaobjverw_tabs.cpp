// The pages behind the tabs: which one is bound, the save button and the tabs'
// marks, polled once a second.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/window/objverwtabs.h"

#include "catalogue/pages/cataloguepage.h"

#include "gui/mytabcontrol.h"

#include <QPushButton>

// TABSELECT gets a zero-based index, while pages are counted from one, so index 0 is page 1. The
// old page is unlinked before the new one is bound to the server and follows the record.
// CURRENTTAB changes last so that page(CURRENTTAB()) still finds the old page.
void WDTAOBJVERW::TABSELECT(int index)
{
    const int position = index + 1;
    if (catalogue::CataloguePage *old = page(CURRENTTAB()))
        old->__UNLINK();
    if (catalogue::CataloguePage *current = page(position)) {
        current->USE(SERVER());
        current->NOTIFY(catalogue::kRecordChanged);
    }
    CURRENTTAB(position);
}

void WDTAOBJVERW::UNLINKALLTABS()
{
    // Pages that are already deleted show as null through QPointer and are skipped.
    for (const QPointer<catalogue::CataloguePage> &tab : ATABS()) {
        if (tab)
            tab->__UNLINK();
    }
}

void WDTAOBJVERW::LINKCURRENTTAB()
{
    // Binds the page in front to the window's server again after UNLINKALLTABS and lets it follow
    // the current record.
    if (catalogue::CataloguePage *current = page(CURRENTTAB())) {
        current->USE(SERVER());
        current->NOTIFY(catalogue::kRecordChanged);
    }
}

void WDTAOBJVERW::CHKPBSAVE()
{
    // Without a bound table, the save state stays as it was. The tab images are refreshed either
    // way.
    if (xbase::Table *table = boundTable()) {
        // The record holding what was read again (an edit put back) has nothing to save.
        LDATACHANGED(table->isOpen() && table->isChanged());
        mPBSAVE->setEnabled(LDATACHANGED());
    }
    CHKIMAGES();
}

void WDTAOBJVERW::CHKIMAGES()
{
    const int count = TABCONTROL()->count();
    // i counts from one to match page(), and widget(i - 1) is the zero-based tab. A tab beyond
    // kObjVerwTabCount gets no image.
    for (int i = 1; i <= count; ++i) {
        if (auto *shown = qobject_cast<MyDataWindow *>(TABCONTROL()->widget(i - 1)))
            shown->NOTIFY(catalogue::kStateRefresh);
        // Image 1 when all of the page's controls are disabled, image 2 otherwise.
        if (catalogue::CataloguePage *tab = page(i); tab && i <= catalogue::kObjVerwTabCount)
            SETIMAGE(QString::fromUtf8(catalogue::kObjVerwTabs[i - 1].symbol), tab->ALLCONTROLSDISABLED() ? 1 : 2);
    }
}

void WDTAOBJVERW::SETIMAGE(const QString &tab, int image)
{
    TABCONTROL()->SETTABIMAGE(tab, image);
}

void WDTAOBJVERW::NOTIFYCURRENTPAGE()
{
    // Unlike LINKCURRENTTAB, this only notifies the page and does not bind it.
    if (auto *current = qobject_cast<MyDataWindow *>(TABCONTROL()->CURRENTPAGE()))
        current->NOTIFY(catalogue::kRecordChanged);
}
