#pragma once

#include "representation/wdtasubdoppoly_frm.h"

// The form of the triple polyline sub-page (192 x 57 dialog units), laid out
// as the double one: the third line's offset (RSFP3ABR), width (RSFP3BREIT)
// and side (RSFP3VSZ), bound to their fields by name.
class WDTASUBDREIPOLY_FRM : public representation::SubPage
{
    Q_OBJECT

public:
    // The form inside a page, on the page's server.
    WDTASUBDREIPOLY_FRM(catalogue::CataloguePage *page, int id);

    // The generated accessors of the three fields.
    SUBPAGE_FIELD(RSFP3ABR)
    SUBPAGE_FIELD(RSFP3BREIT)
    SUBPAGE_FIELD(RSFP3VSZ)

protected:
    representation::ExtraPolylineControls mControls; // 100 to 106
};
