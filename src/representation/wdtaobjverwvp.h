#pragma once

#include "representation/wdtaobjverwvp_frm.h"

// The offset-polyline page "versetzte Polylinien", position 7 of the
// object-management window: an area drawn as "versetzte Polylinie" (PO) or
// "Umgrenzungssignatur" (US) gets a polyline set off from its edge, whose
// distance and width the page holds, once per half. The edits follow the
// record through their binding and write what is typed, unchecked.
class WDTAOBJVERWVP : public WDTAOBJVERWVP_FRM
{
    Q_OBJECT

public:
    // The page of the owner window, bound to its server; the placeholder
    // check box is disabled and hidden.
    explicit WDTAOBJVERWVP(QWidget *owner, int id = 0);

    // The distance of the black-and-white half takes the focus.
    void SHOW() override;

    // Each half on every run: the black-and-white one for an area whose
    // variant is PO or US (LSWPO, LSWUS), the colour one by LFARBPO and
    // LFARBUS; everything off on a group or without a record.
    void CHKCONTROLS() override;

protected:
    // -1 checks the controls.
    void recheck() override { CHKCONTROLS(); }
};
