#include "frame/welcome/wdlganimation.h"

#include "frame/welcome/animationcontrol.h"

#include <QApplication>
#include <QLabel>

namespace {

constexpr int kEnded = 99;

} // namespace

WDLGANIMATION::WDLGANIMATION(QWidget *owner, const QString &caption, const QString &information, int animation)
    : WDLGANIMATION_FRM(owner)
    , mAnimation(new frame::AnimationControl(this))
    , mOwnerPointer(owner ? owner->cursor() : QCursor())
{
    setCursor(Qt::WaitCursor);
    setWindowTitle(caption);
    mFTANIMATION->setText(information);
    mAnimation->setGeometry(mFTDUMMY->geometry());
    mFTDUMMY->hide();
    mAnimation->open(QStringLiteral(":/korvanel/animation/%1.gif").arg(animation));
    mAnimation->play();
}

void WDLGANIMATION::INFO(const QString &information)
{
    mFTANIMATION->setText(information);
}

void WDLGANIMATION::SHOW(int)
{
    Show();
    QApplication::processEvents();
}

void WDLGANIMATION::ENDDIALOG()
{
    if (result() == kEnded)
        return;
    setCursor(mOwnerPointer);
    EndDialog(kEnded);
}
