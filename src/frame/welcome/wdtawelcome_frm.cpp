#include "frame/welcome/wdtawelcome_frm.h"

#include "frame/welcome/wsdtalogo.h"

#include "platform/media/clipsite.h"

#include <QLabel>

namespace {

QLabel *fixedText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

WDTAWELCOME_FRM::WDTAWELCOME_FRM(QWidget *owner)
    : MyDataWindow(owner, QStringLiteral("wdtaWelcome_FRM"))
    , mTXT_ACTION(fixedText(QStringLiteral("Action"), this))
    , mFT_COPYRIGHT(fixedText(QString(), this))
    , mWSDTALOGO(new WSDTALOGO(this))
    , mFTVERSION(fixedText(QStringLiteral("Version:"), this))
    , mOCXFILM(new media::ClipSite(this))
    , mWSDTAWELCOMEBITMAP(new MyDataWindow(this, QStringLiteral("wsdtaWelcomeBitmap")))
{
    setWindowTitle(QStringLiteral("Programmstart..."));
    setFixedSize(units().size(452, 230));
    // The white brush of the page is the background of its texts too.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);

    units().place(mTXT_ACTION, QStringLiteral("TXT_ACTION"), 8, 136, 207, 22);
    QFont bold = kv::DialogUnits::dialogFont();
    bold.setBold(true);
    mFT_COPYRIGHT->setFont(bold);
    units().place(mFT_COPYRIGHT, QStringLiteral("FT_COPYRIGHT"), 7, 163, 168, 30);
    units().place(mWSDTALOGO, QStringLiteral("WSDTALOGO"), 232, 160, 213, 51);
    mFTVERSION->setAlignment(Qt::AlignRight | Qt::AlignTop);
    units().place(mFTVERSION, QStringLiteral("FTVERSION"), 369, 215, 76, 12);
    units().place(mOCXFILM, QStringLiteral("OCXFILM"), 232, 7, 213, 148);
    units().place(mWSDTAWELCOMEBITMAP, QStringLiteral("WSDTAWELCOMEBITMAP"), 232, 7, 212, 125);
    mWSDTAWELCOMEBITMAP->setAttribute(Qt::WA_StyledBackground);
    mWSDTAWELCOMEBITMAP->setStyleSheet(QStringLiteral("#WSDTAWELCOMEBITMAP { border: 1px solid #808080; }"));

    // The page has no border and no system menu; its frame is its own.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

media::ClipPlayer *WDTAWELCOME_FRM::OCXFILM() const
{
    return mOCXFILM->player();
}

void WDTAWELCOME_FRM::OCXFILM(std::unique_ptr<media::ClipPlayer> player)
{
    mOCXFILM->setPlayer(std::move(player));
}
