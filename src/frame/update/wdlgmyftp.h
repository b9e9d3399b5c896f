#pragma once

#include "frame/update/wdlgmyftp_frm.h"

// The download progress dialog: the download moves its bar and sets its status.
class WDLGMYFTP : public WDLGMYFTP_FRM
{
    Q_OBJECT

public:
    // The dialog with its owner (none: a window of its own); not yet shown.
    explicit WDLGMYFTP(QWidget *owner = nullptr);

    // The progress bar.
    QProgressBar *FTPBAR() const { return mPBDOWNLOAD; }

    // Sets the status text.
    void FTPSTATUS(const QString &text);
};
