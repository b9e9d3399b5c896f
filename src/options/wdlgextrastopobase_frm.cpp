#include "options/wdlgextrastopobase_frm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

WDLGEXTRASTOPOBASE_FRM::WDLGEXTRASTOPOBASE_FRM(WDLGEXTRAS *owner)
    : ExtrasPage(owner, QStringLiteral("wdlgExtrasTopobase_FRM"))
{
    mGROUPBOX1 = place(new QGroupBox(this), "GROUPBOX1", {7, 7, 279, 78});
    mFTTB = place(new QLabel(QStringLiteral("Topobase"), this), "FTTB", {17, 22, 56, 8});
    mSLETBNAME = place(new QLineEdit(this), "SLETBNAME", {76, 19, 178, 14});
    mFTDIENST = place(new QLabel(QStringLiteral("Dienst"), this), "FTDIENST", {17, 42, 56, 8});
    mSLETBDIENST = place(new QLineEdit(this), "SLETBDIENST", {76, 39, 178, 14});
    mPBPROTOTYP = place(new QPushButton(QStringLiteral("..."), this), "PBPROTOTYP", {258, 39, 18, 14});
    mFTVORLAGENDATEI = place(new QLabel(QStringLiteral("Prototyp- Zeichnung:"), this), "FTVORLAGENDATEI",
                             {17, 58, 56, 18});
    mFTVORLAGENDATEI->setWordWrap(true);
    mSLETBPROTOTYP = place(new QLineEdit(this), "SLETBPROTOTYP", {76, 60, 178, 14});
    // The form's password row, below the others: never shown, never filled,
    // never stored.
    mFTTBPW = place(new QLabel(QStringLiteral("Passwort:"), this), "FTTBPW", {17, 82, 56, 8});
    mFTTBPW->hide();
    mSLETBPW = place(new QLineEdit(this), "SLETBPW", {76, 79, 178, 14});
    mSLETBPW->setEchoMode(QLineEdit::Password);
    mSLETBPW->hide();
    mCHKTBBASIS = place(new QCheckBox(QStringLiteral("TBBASIS.ARX beim Start entladen"), this), "CHKTBBASIS",
                        {12, 95, 200, 10}, "Entfernt die TBBASIS.ARX beim Start von TB-Zonara aus dem Speicher");

    for (QLineEdit *field : {mSLETBNAME, mSLETBDIENST, mSLETBPROTOTYP})
        connect(field, &QLineEdit::textChanged, this, [this] { EDITCHANGE(); });
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{mPBPROTOTYP, mCHKTBBASIS})
        connect(button, &QAbstractButton::clicked, this, [this, button] { BUTTONCLICK(button); });
}
