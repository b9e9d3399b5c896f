#pragma once

#include "gui/mydialogwindow.h"

class QLabel;
class QProgressBar;

// The form of the download progress dialog: a progress bar above a status
// text, in a modeless dialog without buttons.
class WDLGMYFTP_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // Builds the controls at their dialog-unit places.
    explicit WDLGMYFTP_FRM(QWidget *owner = nullptr);

protected:
    QProgressBar *mPBDOWNLOAD; // 100: the progress
    QLabel *mFTDOWNLOAD;       // 101: the status text
};
