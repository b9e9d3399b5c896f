#pragma once

#include "representation/wdtasubdoppoly_frm.h"

// The double polyline sub-page of the line page, shown for "Doppelte
// Polylinie" and "Dreifache Polyline": on which side of the drawn line the
// extra line lies, how far off and how wide. Offset and width are stored as
// typed; the side as the number 1 (right) or -1 (left). The group shows
// "rechts" for 1, "links" for -1 and no button for an old record's 0.
class WDTASUBDOPPOLY : public WDTASUBDOPPOLY_FRM
{
    Q_OBJECT

public:
    // The sub-page inside the line page (page), on its frame id.
    WDTASUBDOPPOLY(catalogue::CataloguePage *page, int id);

    // A side button writes its number into RSFP1VSZ and has the line page
    // repaint, so that its preview follows.
    void BUTTONCLICK(const catalogue::ControlEvent &event) override;
};
