#include "frame/welcome/wdtawelcome.h"

#include "gui/windowcentering.h"
#include "settings/version.h"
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
    // The animation stands in until a player is ready; without a clip file
    // nothing of the media stack is loaded at all.
    mOCXFILM->hide();
    playAnimation();
    QApplication::processEvents();
    mFTVERSION->setText(GETVER());
    const QString clip = frame::workFolderFile(QStringLiteral("korva.mpg"));
    if (QFileInfo(clip).isFile()) {
        // Asked for when the event loop next turns, after the page is on the
        // screen: the start's checks do not wait for the media stack, and a
        // start that never turns the loop closes the page with its animation.
        QMetaObject::invokeMethod(
            this,
            [this, clip] {
                if (!mClosing)
                    media::prepareClipPlayers(this, [this, clip] { playClip(clip); });
            },
            Qt::QueuedConnection);
    }
}

void WDTAWELCOME::playClip(const QString &clip)
{
    if (mClosing)
        return;
    OCXFILM(media::createClipPlayer());
    if (!OCXFILM()->isWorking()) {
        mOCXFILM->releasePlayer();
        return;
    }
    delete std::exchange(mAnimation, nullptr);
    mOCXFILM->show();
    OCXFILM()->play(clip);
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
    // The start writes its progress between steps that do not turn the event loop.
    if (isVisible())
        mTXT_ACTION->repaint();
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
    mClosing = true;
    delete std::exchange(mAnimation, nullptr);
    // The clip and its player end with the window, not at the next turn of
    // the event loop.
    mOCXFILM->releasePlayer();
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
