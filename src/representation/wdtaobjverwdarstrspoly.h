#pragma once

#include "representation/wdtaobjverwdarstrspoly_frm.h"

// The page "Randsign. mit Polylinie", position 9 of the object-management
// window: an area whose edge signature is made of polyline sections (PS) gets
// their offset from the edge, ideal length and line width here, once per
// half. The offset and the ideal length are the edge-signature page's fields
// too, the line width the offset-polyline page's; the last edit wins. The
// side and line type of the sections (RSPOLYRI*, RSPOLYLT*) are left alone.
class WDTAOBJVERWDARSTRSPOLY : public WDTAOBJVERWDARSTRSPOLY_FRM
{
    Q_OBJECT

public:
    // The page of the owner window, bound to its server; the placeholder
    // check box is disabled and hidden.
    explicit WDTAOBJVERWDARSTRSPOLY(QWidget *owner, int id = 0);

    // The black-and-white offset takes the focus.
    void SHOW() override;

    // Each half on every run: the black-and-white one for an area with LSWPS,
    // the colour one with LFARBPS; everything off on a group or without a record.
    void CHKCONTROLS() override;
};
