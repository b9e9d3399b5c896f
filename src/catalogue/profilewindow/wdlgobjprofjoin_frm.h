#pragma once

#include "gui/mydialogwindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// The form of the dialog "Objektprofile abgleichen": the source profiles on
// the left, the target profiles on the right, each under its caption, the
// check box for the user's changes below them, all in a frame; the progress
// bar and the buttons OK and Abbrechen below it. Laid out so that the source
// list follows the dialog's height, the target list and the frame its width
// and height, the check box its bottom and the buttons its lower right
// corner. Modal.
class WDLGOBJPROFJOIN_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // The modal form with its owner.
    explicit WDLGOBJPROFJOIN_FRM(QWidget *owner);

    // The commands of the two buttons and the lists' selection.
    virtual void PBOK() = 0;
    virtual void PBCANCEL() = 0;
    virtual void LISTBOXSELECT() = 0;

protected:
    QListWidget *mLSTQUELLPROFIL; // 100, sorted, one selection
    QListWidget *mLSTZIELPROFIL;  // 101, sorted, one selection
    QLabel *mFTQUELLE;            // 102
    QLabel *mFTZIEL;              // 103
    QCheckBox *mCHKUSERMOD;       // 104, two lines
    QPushButton *mPBOK;           // 105
    QPushButton *mPBCANCEL;       // 106
    QGroupBox *mGB1;              // 107
    QProgressBar *mPROGBJOIN;     // 108
};
