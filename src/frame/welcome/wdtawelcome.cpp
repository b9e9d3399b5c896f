#include "frame/welcome/wdtawelcome.h"

#include "frame/kv/windowcentering.h"
#include "frame/settings/version.h"
#include "frame/welcome/animationcontrol.h"
#include "frame/welcome/contentfile.h"
#include "frame/welcome/makersnotice.h"

#include "platform/media/clipsite.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>

WDTAWELCOME::WDTAWELCOME(QObject *owner, const QString &caption, const QString &version)
    : WDTAWELCOME_FRM(qobject_cast<QWidget *>(owner))
    , mCaption(caption)
    , mVersion(version)
{
    OCXFILM(media::createClipPlayer());
    const QString clip = frame::workFolderFile(QStringLiteral("korva.mpg"));
    if (OCXFILM()->isWorking() && QFileInfo(clip).isFile()) {
        mWSDTAWELCOMEBITMAP->hide();
        OCXFILM()->play(clip);
    } else {
        mOCXFILM->hide();
        playAnimation();
    }
    QApplication::processEvents();
    mFTVERSION->setText(GETVER());
}

void WDTAWELCOME::playAnimation()
{
    // The animation takes the place of the bordered placeholder; the page
    // does not check that its file exists.
    mAnimation = new frame::AnimationControl(this);
    mAnimation->setGeometry(mWSDTAWELCOMEBITMAP->geometry());
    mWSDTAWELCOMEBITMAP->hide();
    mAnimation->open(frame::workFolderFile(QStringLiteral("VEMO.GIF")));
    mAnimation->play();
    mAnimation->show();
}

QString WDTAWELCOME::TXTACTION() const
{
    return mTXT_ACTION->text();
}

QString WDTAWELCOME::TXTACTION(const QString &text)
{
    mTXT_ACTION->setText(text);
    return mTXT_ACTION->text();
}

void WDTAWELCOME::SHOW(int showState)
{
    // Its size is fixed, so the maximised state 3 only brings it to the front.
    kv::centerWindow(this);
    show();
    if (showState == 3) {
        raise();
        activateWindow();
    }
    mFT_COPYRIGHT->setText(frame::makersNotice().join(u'\n'));
    mFTVERSION->setText(GETVER());
}

void WDTAWELCOME::DESTROY()
{
    delete std::exchange(mAnimation, nullptr);
    // The clip ends with the window, not at the next turn of the event loop.
    OCXFILM()->stop();
    close();
    deleteLater();
}

void WDTAWELCOME::EXPOSE(QPainter &painter)
{
    // Qt counts y downwards: the lower edge is the thick one.
    const int w = width();
    const int h = height();
    painter.fillRect(0, h - 5, w, 5, Qt::black);
    painter.fillRect(0, 0, 5, h, Qt::black);
    painter.fillRect(0, 0, w, 2, Qt::black);
    painter.fillRect(w - 2, 0, 2, h, Qt::black);
}

void WDTAWELCOME::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    EXPOSE(painter);
}
