#pragma once

#include "representation/wdtasubstellplatz_frm.h"

#include "catalogue/pages/drawingpreview.h"

namespace cadcontrols {
class DwgThumbnailWidget;
}

// The parking-space sub-page of the line page, shown for "Polylinie mit
// Stellplätzen": the block drawn for one bay with its preview, the bay's
// minimum, maximum and ideal width (numbers, shown and read with "." in any
// locale), whether the width is fitted (ST_ANPASS "1": minimum and maximum
// apply) or fixed at the ideal one ("0"), and the tree-grating block. A block
// name typed by hand is stored as it is; its preview follows at the next
// record change or choice.
class WDTASUBSTELLPLATZ : public WDTASUBSTELLPLATZ_FRM
{
    Q_OBJECT

public:
    // The sub-page inside the line page (page), on its frame id, with the
    // thumbnail control in its preview.
    WDTASUBSTELLPLATZ(catalogue::CataloguePage *page, int id);

    // The base first (the bound controls show the record), then on a record
    // change the preview and the width edits' enabling from ST_ANPASS.
    QVariant NOTIFY(int code, const QVariant &description = {}) override;

    // A variant button writes its code into ST_ANPASS and switches the widths.
    void BUTTONCLICK(const catalogue::ControlEvent &event) override;

    // The bay block, with its preview, the focus then in its edit; the
    // tree-grating block, without. A cancel changes nothing.
    Q_INVOKABLE KV_COMMAND void PBSUCHEDWG();
    Q_INVOKABLE KV_COMMAND void PBSUCHEDWGBAUM();

    // Shows the drawing of the block named in the bay block's edit, found in
    // the window's support folders; clears the preview when there is none.
    // The focus stays where it is.
    void SHOWVORANSICHT();

    // The thumbnail control in the preview; null when it could not be made.
    cadcontrols::DwgThumbnailWidget *thumbnail() const;

private:
    // "1": minimum and maximum on, ideal off; "0" the other way; any other
    // value leaves the edits as they are.
    void switchWidths(const QString &variant);

    catalogue::DrawingPreview mPreview;
};
