#pragma once

#include "gui/mydialogwindow.h"

class QLabel;
class QPushButton;

namespace cadcontrols {
class ControlSite;
}

// The form of the colour dialog: an instruction, the site of the colour
// control, the number of the colour set, and OK and Abbrechen.
class WDLGACADCLRWAHL_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // The modal form with its owner window.
    explicit WDLGACADCLRWAHL_FRM(QWidget *owner);

    // The commands of the two buttons.
    virtual void PBOK() = 0;
    virtual void PBCANCEL() = 0;

protected:
    cadcontrols::ControlSite *mOCXACADCOLOR; // 100: the colour control's site
    QPushButton *mPBOK;                      // 101: the default button
    QPushButton *mPBCANCEL;                  // 102
    QLabel *mFTFARBE;                        // 103
    QLabel *mFTFARBNR;                       // 104: the colour number
    QLabel *mFTFARBINFO;                     // 105: the instruction
};
