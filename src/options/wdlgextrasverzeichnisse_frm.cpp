#include "options/wdlgextrasverzeichnisse_frm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

WDLGEXTRASVERZEICHNISSE_FRM::WDLGEXTRASVERZEICHNISSE_FRM(WDLGEXTRAS *owner)
    : ExtrasPage(owner, QStringLiteral("wdlgExtrasVerzeichnisse_FRM"))
{
    SetFormSize(292, 170);
    const kv::DialogUnits &du = units();

    mGROUPBOX1 = new QGroupBox(QStringLiteral("Basisverzeichnis für Projektdaten"), this);
    du.place(mGROUPBOX1, QStringLiteral("GROUPBOX1"), 7, 8, 278, 84);

    mFIXEDTEXT1 = new QLabel(QStringLiteral("Wählen Sie ein Verzeichnis auf Ihrem Arbeitsplatz aus, das als "
                                            "Basisverzeichnis für Ihre Projektdaten dient."),
                             this);
    mFIXEDTEXT1->setWordWrap(true);
    du.place(mFIXEDTEXT1, QStringLiteral("FIXEDTEXT1"), 17, 22, 258, 18);

    mFIXEDTEXT2 = new QLabel(QStringLiteral("Zonara wird darunter für Zeichnungen, Sachdaten, Texte etc. weitere "
                                            "Verzeichnisse erstellen."),
                             this);
    mFIXEDTEXT2->setWordWrap(true);
    du.place(mFIXEDTEXT2, QStringLiteral("FIXEDTEXT2"), 17, 44, 258, 18);

    mSLEZPFAD = new QLineEdit(this);
    du.place(mSLEZPFAD, QStringLiteral("SLEZPFAD"), 17, 68, 234, 14);

    mPBZPFAD = new QPushButton(QStringLiteral("..."), this);
    du.place(mPBZPFAD, QStringLiteral("PBZPFAD"), 256, 68, 18, 14);

    connect(mSLEZPFAD, &QLineEdit::textChanged, this, [this] { EDITCHANGE(); });
    connect(mPBZPFAD, &QPushButton::clicked, this, [this] { PBZPFAD(); });
}
