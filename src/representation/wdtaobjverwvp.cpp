/*
 * Switches the offset-polyline page's two halves by the owner window's state. For an area, the
 * left frame follows the black-and-white variant flags and the right frame follows the colour
 * flags.
 */
#include "representation/wdtaobjverwvp.h"

#include "catalogue/pages/objectwindowstate.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The kind of designation the page serves.
constexpr int kArea = 1;

} // namespace

WDTAOBJVERWVP::WDTAOBJVERWVP(QWidget *owner, int id)
    : WDTAOBJVERWVP_FRM(owner, id)
{
    mCHKDUMMY->setEnabled(false);
    mCHKDUMMY->hide();
}

void WDTAOBJVERWVP::SHOW()
{
    mRS_VSZP2->setFocus();
}

void WDTAOBJVERWVP::CHKCONTROLS()
{
    const catalogue::ObjectWindowState *window = state();
    // With no window state, the kind counts as 99, which disables every control.
    const int kind = window ? window->NTOPO() : 99;
    if (kind == 99) {
        DISABLECONTROLS();
        return;
    }
    const bool area = kind == kArea;
    setControlsEnabled({mGRB5, mTXTVERSATZ1, mRS_VSZP2, mTXTBREITE1, mRS_PW_2},
                       area && (window->LSWPO() || window->LSWUS()));
    setControlsEnabled({mGRB4, mTXTVERSATZF, mRS_VSZP1, mTXTBREITEF, mRS_PW_1},
                       area && (window->LFARBPO() || window->LFARBUS()));
}
