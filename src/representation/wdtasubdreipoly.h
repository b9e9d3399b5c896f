#pragma once

#include "representation/wdtasubdreipoly_frm.h"

// The triple polyline sub-page of the line page, shown below the double one
// for "Dreifache Polyline": the third line's side, offset and width, stored as
// the double one stores its own.
class WDTASUBDREIPOLY : public WDTASUBDREIPOLY_FRM
{
    Q_OBJECT

public:
    // The sub-page inside the line page (page), on its frame id.
    WDTASUBDREIPOLY(catalogue::CataloguePage *page, int id);

    // A side button writes its number into RSFP3VSZ.
    void BUTTONCLICK(const catalogue::ControlEvent &event) override;
};
