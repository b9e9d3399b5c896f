#include "representation/wdtasubdoppoly.h"

#include "catalogue/services/designationtable.h"


WDTASUBDOPPOLY::WDTASUBDOPPOLY(catalogue::CataloguePage *page, int id)
    : WDTASUBDOPPOLY_FRM(page, id)
{
}

void WDTASUBDOPPOLY::BUTTONCLICK(const catalogue::ControlEvent &event)
{
    WDTASUBDOPPOLY_FRM::BUTTONCLICK(event);
    // The number, not the text "1" or "-1": the line page's preview reads it as one.
    if (const int side = mControls.sideClicked(event)) {
        FieldPut(catalogue::field::RSFP1VSZ, side);
        // The line page's preview reads the side when it paints.
        if (QWidget *page = ownerPage())
            page->update();
    }
}
