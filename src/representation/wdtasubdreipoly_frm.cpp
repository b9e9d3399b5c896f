/*
 * Sizes the form to 192 x 57 dialog units and builds the shared extra-polyline controls from the
 * caption and seven control names.
 */
#include "representation/wdtasubdreipoly_frm.h"

WDTASUBDREIPOLY_FRM::WDTASUBDREIPOLY_FRM(catalogue::CataloguePage *page, int id)
    : representation::SubPage(page, id, QStringLiteral("wdtaSubDreiPoly_FRM"))
{
    setFormSize(192, 57);
    mControls = representation::buildExtraPolyline(
        *this, {"Dreifache Polyline (neutrale Darstellung)", "RSFP3VSZ", "FTSWVERSATZ3", "RSFP3ABR", "FTSWBREITE3",
                "RSFP3BREIT", "RDBVERSRECHTS3", "RDBVERSLINKS3"});
    // This runs after every control exists, so each one can be bound and connected.
    connectControls();
}
