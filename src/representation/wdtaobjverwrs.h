#pragma once

#include "representation/wdtaobjverwrs_frm.h"

#include "platform/automation/automationtags.h"

// The edge-signature page "Randsignaturen", position 6 of the object-management
// window: how an edge signature of blocks is drawn along the edge, once per
// half. It serves an area drawn as "RS", "US" or "BS" and, in black and white
// only, a line "MARKI6". The edge block is the wide/narrow page's field too,
// the offset and ideal spacing the polyline-section page's; the last edit wins.
//
// The corner treatment shows as one of three pressed picture buttons, derived
// from RS_ABST0 and RSNB1ECKE ("T"/any: closed, "F"/1: with a corner element,
// "F"/0: without one); a record outside that table shows none pressed, offers
// neither the minimum spacing nor the corner element and is not written. Of an
// active half, the minimum spacing follows "geschlossen" and the corner element
// "mit Eckelement".
class WDTAOBJVERWRS : public WDTAOBJVERWRS_FRM
{
    Q_OBJECT

public:
    // The page of the owner window, bound to its server; the placeholder
    // check box is disabled and hidden, the corner treatment shown from the
    // record the server stands on, both corner elements off.
    explicit WDTAOBJVERWRS(QWidget *owner, int id = 0);

    // The black-and-white edge block takes the focus.
    void SHOW() override;

    // A picture button writes its treatment, a rotate box its flag ("T" or one
    // blank); every button ends with CHKRADIO and CHKECKCONTROLS.
    void BUTTONCLICK(const catalogue::ControlEvent &event) override;

    // The halves from the owner's state: black-and-white for an area with
    // LSWRS, LSWUS or LSWBS and for a line with LSWRS, colour for an area with
    // LFARBRS, LFARBUS or LFARBBS. An active half gets its main set, its
    // minimum spacing with "geschlossen" and its corner element per
    // CHKECKCONTROLS; an inactive one is off as a whole.
    void CHKCONTROLS() override;

    // The corner element of a half is on exactly while the half is active and
    // shows "mit Eckelement".
    void CHKECKCONTROLS();

    // Shows each half's corner treatment from the record, and its minimum
    // spacing while an active half shows "geschlossen".
    void CHKRADIO();

    // Whether the halves are active, as the last CHKCONTROLS found.
    bool swActive() const { return mSwActive; }
    bool colourActive() const { return mColourActive; }

    // The block choices into RS_BLK, RS_BLK_F, RS_EBLK_SW and RS_EBLK_F.
    Q_INVOKABLE KV_COMMAND void PBSUCHEDWGSW();
    Q_INVOKABLE KV_COMMAND void PBSUCHEDWGF();
    Q_INVOKABLE KV_COMMAND void PBSUCHEEBLKSW();
    Q_INVOKABLE KV_COMMAND void PBSUCHEEBLKF();

    // The edge block shown becomes the corner block, an empty one too.
    Q_INVOKABLE KV_COMMAND void PBNEHMEEBLKSW();
    Q_INVOKABLE KV_COMMAND void PBNEHMEEBLKF();

protected:
    // The corner treatments and the rotate boxes from the record.
    void loadRecord() override;

    // -1 (the line page chose a variant) checks the controls.
    void recheck() override { CHKCONTROLS(); }

private:
    // The half's fields are the black-and-white or the colour ones.
    void showTreatment(Half &half, bool colour);
    void setHalf(Half &half, bool active);
    void takeOver(Half &half, bool colour);

    bool mSwActive = false;
    bool mColourActive = false;
};
