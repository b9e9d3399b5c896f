#include "frame/start/provisional_welcome.h"

#include "frame/settings/version.h"

#include "platform/clock/clock.h"
#include "platform/error/error.h"
#include "platform/winpath/winpath.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

QLabel *newText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

// The maker's notice: three lines, the first ending with the current year.
QString notice()
{
    const int year = kv::Clock::instance().currentDateTime().date().year();
    return QStringLiteral("Copyright © Meridal 1996-%1\nAlle Rechte vorbehalten.\nZonara Korvanel 5 Projektmanager")
        .arg(year);
}

QPixmap logoFile()
{
    const QString windowsPath = winpath::Environment::instance().absolute(QStringLiteral("kor.bmp"));
    try {
        if (winpath::Environment::instance().isFile(windowsPath))
            return QPixmap(winpath::resolve(windowsPath));
    } catch (const kv::Error &) {
        // The current drive has no mapping: no logo.
    }
    return {};
}

} // namespace

WSDTALOGO::WSDTALOGO(QWidget *owner)
    : MyDataWindow(owner, QStringLiteral("wsdtaLogo"))
    , mLogo(logoFile())
{
}

void WSDTALOGO::paintEvent(QPaintEvent *)
{
    if (mLogo.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), mLogo);
}

WDTAWELCOME_FRM::WDTAWELCOME_FRM(QWidget *owner)
    : MyDataWindow(owner, QStringLiteral("wdtaWelcome_FRM"))
    , mTXT_ACTION(newText(QStringLiteral("Action"), this))
    , mFT_COPYRIGHT(newText(QString(), this))
    , mWSDTALOGO(new WSDTALOGO(this))
    , mFTVERSION(newText(QStringLiteral("Version:"), this))
    , mOCXFILM(new QWidget(this))
    , mWSDTAWELCOMEBITMAP(new QWidget(this))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Programmstart..."));
    setFixedSize(units().size(452, 230));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);

    units().place(mTXT_ACTION, QStringLiteral("TXT_ACTION"), 8, 136, 207, 22);
    QFont bold = font();
    bold.setBold(true);
    mFT_COPYRIGHT->setFont(bold);
    units().place(mFT_COPYRIGHT, QStringLiteral("FT_COPYRIGHT"), 7, 163, 168, 30);
    units().place(mWSDTALOGO, QStringLiteral("WSDTALOGO"), 232, 160, 213, 51);
    mFTVERSION->setAlignment(Qt::AlignRight | Qt::AlignTop);
    units().place(mFTVERSION, QStringLiteral("FTVERSION"), 369, 215, 76, 12);
    units().place(mOCXFILM, QStringLiteral("OCXFILM"), 232, 7, 213, 148);
    units().place(mWSDTAWELCOMEBITMAP, QStringLiteral("WSDTAWELCOMEBITMAP"), 232, 7, 212, 125);
    mWSDTAWELCOMEBITMAP->setStyleSheet(QStringLiteral("QWidget#WSDTAWELCOMEBITMAP { border: 1px solid gray; }"));
}

WDTAWELCOME::WDTAWELCOME(QObject *owner, const QString &caption, const QString &version)
    : WDTAWELCOME_FRM(qobject_cast<QWidget *>(owner))
    , mCaption(caption)
    , mVersion(version)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Neither the clip nor the animation can play here: both places stay empty.
    mOCXFILM->hide();
    mWSDTAWELCOMEBITMAP->hide();
    QApplication::processEvents();
    mFTVERSION->setText(GETVER());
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
    // Centred on the screen, as a start page is; its size is fixed, so the
    // maximised state 3 only brings it to the front.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    if (showState == 3) {
        raise();
        activateWindow();
    }
    mFT_COPYRIGHT->setText(notice());
    mFTVERSION->setText(GETVER());
}

void WDTAWELCOME::Destroy()
{
    close();
    deleteLater();
}

void WDTAWELCOME::paintEvent(QPaintEvent *)
{
    // Qt counts y downwards: the lower edge is thick (5 pixels), the upper thin
    // (2 pixels); likewise the left thick and the right thin.
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(0, h - 5, w, 5, Qt::black);
    painter.fillRect(0, 0, 5, h, Qt::black);
    painter.fillRect(0, 0, w, 2, Qt::black);
    painter.fillRect(w - 2, 0, 2, h, Qt::black);
}
