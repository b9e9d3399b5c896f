#pragma once

#include "gui/mydialogwindow.h"

class QLabel;
class QProgressBar;

// The form of the profile-update progress dialog: two fixed texts, each above
// its progress bar (range 1 to 100), in a modeless dialog without an owner
// unless one is given.
class WDLGUPDATEOBJEKTDBS_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // Builds the controls at their dialog-unit places.
    explicit WDLGUPDATEOBJEKTDBS_FRM(QWidget *owner = nullptr);

protected:
    QLabel *mFTDATEI;          // 100: the profile (outer step) text
    QProgressBar *mBARDATEI;   // 101: the outer bar
    QLabel *mFTSATZ;           // 102: the object (inner step) text, several lines
    QProgressBar *mBARSATZ;    // 103: the inner bar
};
