#include "tables/windows/wdtaprojektneu_frm.h"

#include "tables/windows/wsdta_neuesprojektbild.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

WDTAPROJEKTNEU_FRM::WDTAPROJEKTNEU_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("WDTAPROJEKTNEU_FRM"), false)
{
    SetFormSize(276, 193);
    setWindowTitle(QStringLiteral("Zonara Korvanel - Projektassistent"));
    const kv::DialogUnits &du = units();

    mPicture = new QFrame(this);
    mPicture->setGeometry(du.rect(7, 7, 78, 156));
    mPicture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    mPictureWindow = new WSDTA_NEUESPROJEKTBILD(mPicture);
    mPictureWindow->setGeometry(mPicture->contentsRect());

    mFT_PROJEKTNAME = new QLabel(QStringLiteral("Projektname"), this);
    du.place(mFT_PROJEKTNAME, QStringLiteral("FT_PROJEKTNAME"), 93, 7, 176, 16);
    QFont heading = kv::DialogUnits::dialogFont(14);
    heading.setBold(true);
    heading.setItalic(true);
    mFT_PROJEKTNAME->setFont(heading);

    mGB_PROJEKTNEU = new QGroupBox(this);
    du.place(mGB_PROJEKTNEU, QStringLiteral("GB_PROJEKTNEU"), 93, 27, 176, 136);
    mFT_INFO = new QLabel(QStringLiteral("Info zur Eingabezeile"), this);
    du.place(mFT_INFO, QStringLiteral("FT_INFO"), 100, 39, 162, 92);
    mFT_INFO->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mFT_INFO->setWordWrap(true);
    mMLE_INFO = new QPlainTextEdit(this);
    du.place(mMLE_INFO, QStringLiteral("MLE_INFO"), 100, 39, 162, 92);
    mSLE_NEU = new QLineEdit(this);
    du.place(mSLE_NEU, QStringLiteral("SLE_NEU"), 100, 140, 112, 12);
    mPB_SUCHEN = new QPushButton(QStringLiteral("&Suchen..."), this);
    du.place(mPB_SUCHEN, QStringLiteral("PB_SUCHEN"), 216, 139, 46, 14);

    mPB_BACK = new QPushButton(QStringLiteral("< &Zurück"), this);
    du.place(mPB_BACK, QStringLiteral("PB_BACK"), 113, 172, 50, 14);
    mPB_WEITER = new QPushButton(QStringLiteral("&Weiter >"), this);
    du.place(mPB_WEITER, QStringLiteral("PB_WEITER"), 163, 172, 50, 14);
    mPB_WEITER->setDefault(true);
    mPB_FERTIG = new QPushButton(QStringLiteral("&Fertig"), this);
    du.place(mPB_FERTIG, QStringLiteral("PB_FERTIG"), 163, 172, 50, 14);
    mPB_ABBRUCH = new QPushButton(QStringLiteral("&Abbrechen"), this);
    du.place(mPB_ABBRUCH, QStringLiteral("PB_ABBRUCH"), 219, 172, 50, 14);

    connect(mPB_WEITER, &QPushButton::clicked, this, [this] { PB_WEITER(); });
    connect(mPB_BACK, &QPushButton::clicked, this, [this] { PB_BACK(); });
    connect(mPB_SUCHEN, &QPushButton::clicked, this, [this] { PB_SUCHEN(); });
    connect(mPB_FERTIG, &QPushButton::clicked, this, [this] { PB_FERTIG(); });
    connect(mPB_ABBRUCH, &QPushButton::clicked, this, [this] { PB_ABBRUCH(); });
    connect(mSLE_NEU, &QLineEdit::textChanged, this, [this] { EDITCHANGE(mSLE_NEU); });
    connect(mMLE_INFO, &QPlainTextEdit::textChanged, this, [this] { EDITCHANGE(mMLE_INFO); });
}

QString WDTAPROJEKTNEU_FRM::SLE_NEU() const
{
    return mSLE_NEU->text();
}

void WDTAPROJEKTNEU_FRM::SLE_NEU(const QString &text)
{
    mSLE_NEU->setText(text);
}

QString WDTAPROJEKTNEU_FRM::MLE_INFO() const
{
    return mMLE_INFO->toPlainText();
}

void WDTAPROJEKTNEU_FRM::MLE_INFO(const QString &text)
{
    mMLE_INFO->setPlainText(text);
}
