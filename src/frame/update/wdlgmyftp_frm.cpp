#include "frame/update/wdlgmyftp_frm.h"

#include <QLabel>
#include <QProgressBar>

WDLGMYFTP_FRM::WDLGMYFTP_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("wdlgMyFTP_FRM"), false)
    , mPBDOWNLOAD(new QProgressBar(this))
    , mFTDOWNLOAD(new QLabel(QStringLiteral("..."), this))
{
    setWindowTitle(QStringLiteral("Datei--Download..."));
    SetFormSize(263, 56);
    mPBDOWNLOAD->setTextVisible(false);
    units().place(mPBDOWNLOAD, QStringLiteral("PBDOWNLOAD"), 8, 14, 246, 12);
    units().place(mFTDOWNLOAD, QStringLiteral("FTDOWNLOAD"), 8, 34, 246, 12);
    Center();
}
