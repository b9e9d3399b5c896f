#pragma once

#include "acad/wdlgacadclrwahl_frm.h"

#include <optional>

namespace cadcontrols {
class AciColorPicker;
}

// The colour dialog: the user picks a colour of the CAD system's colour index
// in the colour control. The logical colours VonLayer (256) and VonBlock (0)
// are accepted only where the caller allows them; a refused one is warned
// about and replaced by colour 7, and the dialog stays open. Result 1 after OK,
// 2 after Abbrechen, Escape, the close box, or when the colour control cannot
// be created (then the dialog does not show).
class WDLGACADCLRWAHL : public WDLGACADCLRWAHL_FRM
{
    Q_OBJECT

public:
    // The dialog with its owner, the start colour and whether VonLayer and
    // VonBlock may be chosen.
    explicit WDLGACADCLRWAHL(QWidget *owner, int colour = 0, bool byLayer = false, bool byBlock = false);

    int Result() const { return result(); }

    // The current colour.
    int FARBE() const { return mFarbe; }

    // The colour to use for a choice: a refused logical colour gives 7 after a
    // warning; no colour gives 0.
    int CHKCOLORINDEX(std::optional<int> colour);

    // The colour control's selection changed.
    void OCXACADCOLORONSELCHANGE();

    void PBOK() override;
    void PBCANCEL() override;

    // Returns at once when the dialog ended while it was made.
    int exec() override;

protected:
    // Escape and the close box count as Abbrechen.
    void reject() override;

private:
    void showColour();

    cadcontrols::AciColorPicker *mPicker = nullptr;
    int mFarbe = 0;
    bool mByLayer = false;
    bool mByBlock = false;
    bool mEndedAtStart = false;
};
