/*
 * Passes each button event to the form first, then stores a side button's nonzero side number in
 * RSFP3VSZ.
 */
#include "representation/wdtasubdreipoly.h"

#include "catalogue/services/designationtable.h"

WDTASUBDREIPOLY::WDTASUBDREIPOLY(catalogue::CataloguePage *page, int id)
    : WDTASUBDREIPOLY_FRM(page, id)
{
}

void WDTASUBDREIPOLY::BUTTONCLICK(const catalogue::ControlEvent &event)
{
    WDTASUBDREIPOLY_FRM::BUTTONCLICK(event);
    // Zero means no side button, so RSFP3VSZ is left alone.
    if (const int side = mControls.sideClicked(event))
        FieldPut(catalogue::field::RSFP3VSZ, side);
}
