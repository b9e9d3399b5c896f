#include "frame/update/wdlgmyftp.h"

#include <QLabel>

WDLGMYFTP::WDLGMYFTP(QWidget *owner)
    : WDLGMYFTP_FRM(owner)
{
}

void WDLGMYFTP::FTPSTATUS(const QString &text)
{
    mFTDOWNLOAD->setText(text);
}
