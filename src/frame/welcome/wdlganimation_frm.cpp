#include "frame/welcome/wdlganimation_frm.h"

#include <QLabel>

WDLGANIMATION_FRM::WDLGANIMATION_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("wdlgAnimation_FRM"), false)
    , mFTANIMATION(new QLabel(QStringLiteral("Beschreibung f. Animation"), this))
    , mFTDUMMY(new QLabel(QStringLiteral("Dummy für Animation Control"), this))
{
    setWindowTitle(QStringLiteral("Vemo - Animation"));
    SetFormSize(261, 62);
    units().place(mFTANIMATION, QStringLiteral("FTANIMATION"), 8, 4, 246, 12);
    mFTDUMMY->setFrameStyle(QFrame::Box | QFrame::Plain);
    units().place(mFTDUMMY, QStringLiteral("FTDUMMY"), 8, 22, 246, 30);
    Center();
}
