#pragma once

#include "catalogue/objectpages/wdtaobjverwinfo_frm.h"

#include "platform/automation/automationtags.h"

#include "catalogue/pages/drawingpreview.h"

namespace cadcontrols {
class DwgThumbnailWidget;
}

// The legend and balance page "Legende/Bilanz", the last page of the
// object-management window: the designation's two legal bases, its three
// weightings, and what the plan's legend shows of it: a block drawing from
// the CAD system's support folders, chosen with "..." and previewed on the
// page, and a statute text. Everything goes into the record buffer; saving is
// the window's.
//
// The preview is the pages' shared drawing preview (DrawingPreview).
class WDTAOBJVERWINFO : public WDTAOBJVERWINFO_FRM
{
    Q_OBJECT

public:
    // The page of the owner window, bound to its server: the description is
    // hidden, the block and the boxes show the record, the preview its block.
    explicit WDTAOBJVERWINFO(QWidget *owner, int id = 0);

    // The legal basis gets the focus.
    void SHOW() override;

    // The two boxes write their fields ("1" or "0") and switch their controls.
    void BUTTONCLICK(const catalogue::ControlEvent &event) override;

    // The boxes from LEGPUTSATZ and LEGPUTBLK, with the statute text and the
    // block controls enabled only when ticked.
    void TOGGLECONTROLS();

    // Disables everything while NTOPO is 99; otherwise enables the visible
    // controls, the statute text and the block controls only when ticked.
    void CHKCONTROLS() override;

    // Lets the user choose the legend block from the support folders' drawings;
    // a choice goes into the block field and the preview, a cancel changes nothing.
    Q_INVOKABLE KV_COMMAND void PBBLOCK();

    // Shows the drawing of the block named in the block edit: the first support
    // folder holding it, else the current drive's root; empty when there is none.
    void SHOWVORANSICHT();

    // The thumbnail control in the preview site; null when it could not be made.
    cadcontrols::DwgThumbnailWidget *thumbnail() const;

protected:
    void loadRecord() override;

private:
    // LEGBLOCK as the block edit shows it.
    void showBlockName();

    catalogue::DrawingPreview mPreview;
};
