#pragma once

#include "representation/wdtaobjverwsymbole_frm.h"

#include "catalogue/pages/drawingpreview.h"

#include "platform/automation/automationtags.h"

namespace cadcontrols {
class DwgThumbnailWidget;
}

// The symbol page "Symbol", position 4 of the object-management window: the
// block inserted for a point designation, or for an area that carries a
// symbol (MITSYMB "1"), with its scaling (M_SCAL), its angle (S_WIN, a
// number or "pause" when it is determined on screen) and two insertion
// options (MITDLG, MITTBOX), and a thumbnail of the block's drawing from the
// CAD system's support folders. The page has no halves: the symbol is the
// same in black and white and in colour. The factors, the block's edit and
// the angle list write their fields through their binding; the page writes
// the others.
class WDTAOBJVERWSYMBOLE : public WDTAOBJVERWSYMBOLE_FRM
{
    Q_OBJECT

public:
    // The page of the owner window, bound to its server: the thumbnail
    // control in its site (none when it cannot be made), the block's edit
    // linked to SYMB and the angle list to S_WIN, the scaling and the angle
    // from the record, the two helper controls hidden.
    explicit WDTAOBJVERWSYMBOLE(QWidget *owner, int id = 0);

    // The enabling check: TOGGLECONTROLS.
    void CHKCONTROLS() override { TOGGLECONTROLS(); }

    // Nothing for a group, a line or an area without symbol; a point and an
    // area with symbol get the block, the thumbnail and the angle frame, only
    // the area the insertion options; then the angle follows "am Bildschirm
    // bestimmen" and the factors the scaling "numerisch".
    void TOGGLECONTROLS();

    // The insertion options, the angle on screen and the scaling write their fields.
    void BUTTONCLICK(const catalogue::ControlEvent &event) override;

    // An angle chosen from the list is stored without its blanks.
    void LISTBOXSELECT(const catalogue::ControlEvent &event) override;

    // A typed block name and a typed angle are stored trimmed; the thumbnail
    // waits until the record is loaded again.
    void EDITCHANGE(const catalogue::ControlEvent &event) override;

    // Lets the user choose the block from the support folders' drawings; a
    // choice goes into the edit, SYMB and the thumbnail, and the edit takes
    // the focus; a cancel changes nothing.
    Q_INVOKABLE KV_COMMAND void PBSUCHEDWG();

    // Shows the drawing of the block named in the edit: the first support
    // folder holding it; empty when there is none or it cannot be read, with
    // no message. The focus stays where it is.
    void SHOWVORANSICHT();

    // The thumbnail control in its site; null when it could not be made.
    cadcontrols::DwgThumbnailWidget *thumbnail() const;

protected:
    // The unbound controls from the record, the thumbnail.
    void loadRecord() override;

    // -1, sent by the type page after its symbol box changed LNOSYMBOL.
    void recheck() override { TOGGLECONTROLS(); }

private:
    // The angle from S_WIN: "pause" (any case, any blanks) ticks "am
    // Bildschirm bestimmen" and empties and disables the list.
    void showAngle();

    // Puts a trimmed text into a field without showing it back in its
    // control, which the user may be typing in.
    void putTrimmed(QStringView field, const QString &text);

    catalogue::DrawingPreview mPreview;
};
