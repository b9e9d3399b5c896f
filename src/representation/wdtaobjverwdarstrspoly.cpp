/*
 * Sets up the polyline-section page over its generated form: the placeholder check box is disabled
 * and hidden, focus goes to the black-and-white offset, and each half is enabled only for an area
 * (kind 1) whose owner state allows that half.
 */
#include "representation/wdtaobjverwdarstrspoly.h"

#include "catalogue/pages/objectwindowstate.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// The kind of designation the page serves.
constexpr int kArea = 1;

} // namespace

WDTAOBJVERWDARSTRSPOLY::WDTAOBJVERWDARSTRSPOLY(QWidget *owner, int id)
    : WDTAOBJVERWDARSTRSPOLY_FRM(owner, id)
{
    mCHKDUMMY->setEnabled(false);
    mCHKDUMMY->hide();
}

void WDTAOBJVERWDARSTRSPOLY::SHOW()
{
    mSw.offset->setFocus();
}

void WDTAOBJVERWDARSTRSPOLY::CHKCONTROLS()
{
    const catalogue::ObjectWindowState *window = state();
    const int kind = window ? window->NTOPO() : 99;
    if (kind == 99) {
        DISABLECONTROLS();
        return;
    }
    setControlsEnabled(mSw.controls(), kind == kArea && window->LSWPS());
    setControlsEnabled(mColour.controls(), kind == kArea && window->LFARBPS());
}
