#pragma once

#include "representation/wdtaobjverwdarstellungbs_frm.h"

#include "catalogue/pages/drawingpreview.h"

#include "platform/automation/automationtags.h"

#include <optional>

// The wide/narrow page "breite/schmale Darst.", position 8 of the
// object-management window: an area drawn as "breite/schmale Darstellung"
// (BS) places a block in its wide form and draws a line type in its narrow
// form, once per half; each block shows as a thumbnail of its drawing. The
// block is the edge-signature page's edge block too; the last edit wins.
//
// The thumbnails are the CAD system's drawing-thumbnail control, embedded
// when the page is made. When it is missing the user is told once, both
// thumbnails are off and the colour one stays without a control; the page
// works on without pictures.
class WDTAOBJVERWDARSTELLUNGBS : public WDTAOBJVERWDARSTELLUNGBS_FRM
{
    Q_OBJECT

public:
    // The page of the owner window, bound to its server; the placeholder
    // check box is disabled and hidden, the thumbnails embedded.
    explicit WDTAOBJVERWDARSTELLUNGBS(QWidget *owner, int id = 0);

    // Lets go of the two thumbnail controls, then unbinds.
    void DESTROY() override;

    // Everything off on a group or without a record; else each half is
    // wanted for an area with LSWBS (LFARBBS) and switched only when its
    // frame is not in that state already.
    void CHKCONTROLS() override;

    // Shows the drawing of the block in a half's edit (without trailing
    // blanks) as the support path finds it, or nothing; half is "SW" or "F".
    // The focus stays where it is.
    void SHOWVORANSICHT(QStringView half);

    // The block choices into RS_BLK and RS_BLK_F, each refreshing its
    // thumbnail and putting the focus into the block chosen.
    Q_INVOKABLE KV_COMMAND void PBSUCHESW();
    Q_INVOKABLE KV_COMMAND void PBSUCHEF();

    // The line-type choices into BS_LIN_SW and BS_LIN_F.
    Q_INVOKABLE KV_COMMAND void PBSUCHELTP_SW();
    Q_INVOKABLE KV_COMMAND void PBSUCHELTP_F();

protected:
    // Both thumbnails from the record.
    void loadRecord() override;

private:
    void chooseHalfBlock(QStringView half);

    std::optional<catalogue::DrawingPreview> mSwPreview;
    std::optional<catalogue::DrawingPreview> mColourPreview;
};
