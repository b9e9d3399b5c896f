#pragma once

#include "gui/mydialogwindow.h"

class QLabel;

// The form of the busy dialog: an information line above the place of the
// animation, in a modeless dialog with title bar and system menu.
class WDLGANIMATION_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // Builds the controls at their dialog-unit places.
    explicit WDLGANIMATION_FRM(QWidget *owner = nullptr);

protected:
    QLabel *mFTANIMATION; // 100: the information line
    QLabel *mFTDUMMY;     // 101: the bordered place of the animation
};
