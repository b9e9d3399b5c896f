#include "frame/welcome/wdtainfo_frm.h"

#include "platform/media/clipsite.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

WDTAINFO_FRM::WDTAINFO_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("wdtaInfo_FRM"), false)
    , mOCXFILM(new media::ClipSite(this))
    , mFTVERMERK(new QLabel(this))
    , mGRB1(new QGroupBox(this))
    , mFT_VERSION(new QLabel(QStringLiteral("Version: "), this))
    , mFTDETAIL(new QLabel(QStringLiteral("Details"), this))
    , mFT_COPYRIGHT(new QLabel(this))
    , mGB_2(new QGroupBox(this))
    , mTXT9(new QLabel(this))
    , mFT_1(new QLabel(this))
    , mFT_2(new QLabel(this))
    , mFT_3(new QLabel(this))
    , mFT_4(new QLabel(this))
    , mFTINTERNET(new QLabel(this))
    , mFTEMAIL(new QLabel(this))
    , mPBOK(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("Über..."));
    SetFormSize(392, 181);
    // The group boxes first, so that the lines they frame lie above them.
    units().place(mGRB1, QStringLiteral("GRB1"), 223, 0, 158, 43);
    units().place(mGB_2, QStringLiteral("GB_2"), 222, 45, 158, 81);
    units().place(mOCXFILM, QStringLiteral("OCXFILM"), 2, 4, 214, 148);
    mFTVERMERK->setWordWrap(true);
    mFTVERMERK->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    units().place(mFTVERMERK, QStringLiteral("FTVERMERK"), 3, 156, 213, 22);
    units().place(mFT_VERSION, QStringLiteral("FT_VERSION"), 233, 7, 147, 12);
    units().place(mFTDETAIL, QStringLiteral("FTDETAIL"), 233, 17, 147, 13);
    units().place(mFT_COPYRIGHT, QStringLiteral("FT_COPYRIGHT"), 233, 29, 147, 12);
    units().place(mTXT9, QStringLiteral("TXT9"), 233, 52, 112, 12);
    units().place(mFT_1, QStringLiteral("FT_1"), 233, 63, 147, 9);
    units().place(mFT_2, QStringLiteral("FT_2"), 233, 73, 147, 9);
    units().place(mFT_3, QStringLiteral("FT_3"), 233, 83, 147, 10);
    units().place(mFT_4, QStringLiteral("FT_4"), 233, 94, 147, 10);
    units().place(mFTINTERNET, QStringLiteral("FTINTERNET"), 233, 104, 147, 12);
    units().place(mFTEMAIL, QStringLiteral("FTEMAIL"), 233, 115, 147, 12);
    mPBOK->setDefault(true);
    units().place(mPBOK, QStringLiteral("PBOK"), 328, 139, 53, 13);
    connect(mPBOK, &QPushButton::clicked, this, [this] { PBOK(); });
    Center();
}

media::ClipPlayer *WDTAINFO_FRM::OCXFILM() const
{
    return mOCXFILM->player();
}

void WDTAINFO_FRM::OCXFILM(std::unique_ptr<media::ClipPlayer> player)
{
    mOCXFILM->setPlayer(std::move(player));
}
