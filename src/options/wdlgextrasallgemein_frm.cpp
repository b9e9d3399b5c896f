#include "options/wdlgextrasallgemein_frm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QLineEdit *sample(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setReadOnly(true);
    return field;
}

} // namespace

WDLGEXTRASALLGEMEIN_FRM::WDLGEXTRASALLGEMEIN_FRM(WDLGEXTRAS *owner)
    : ExtrasPage(owner, QStringLiteral("wdlgExtrasAllgemein_FRM"))
    , mChoices(new QButtonGroup(this))
{
    const kv::DialogUnits &du = units();

    mCHKB_CONFIRMCLOSE = new QCheckBox(QStringLiteral("Programmende bestätigen"), this);
    du.place(mCHKB_CONFIRMCLOSE, QStringLiteral("CHKB_CONFIRMCLOSE"), 12, 12, 260, 10);
    mCHKB_CONFIRMCLOSE->setToolTip(QStringLiteral("Anklicken, um versehentliches Beenden von Zonara zu vermeiden"));
    mCHKB_CONFIRMCLOSE->setStatusTip(QStringLiteral("Auswählen, um versehentliches Beenden von Zonara zu vermeiden"));

    mCHKB_SIZE = new QCheckBox(QStringLiteral("Fenstergröße und -position merken"), this);
    du.place(mCHKB_SIZE, QStringLiteral("CHKB_SIZE"), 12, 27, 260, 10);
    mCHKB_SIZE->setToolTip(QStringLiteral("Anklicken, um Fensterzustand beim Programmende zu sichern"));

    mCHKCLOSEACAD = new QCheckBox(QStringLiteral("Schließen von AutoCAD Map  bestätigen"), this);
    du.place(mCHKCLOSEACAD, QStringLiteral("CHKCLOSEACAD"), 12, 42, 260, 10);
    mCHKCLOSEACAD->setToolTip(QStringLiteral("Anklicken, um AutoCAD Map nicht automatisch bei Programmende zu schließen"));
    mCHKCLOSEACAD->setStatusTip(
        QStringLiteral("Anklicken, wenn AutoCAD Map nicht automatisch mit Zonara beendet werden soll"));

    mRBGSCHRIFTART = new QGroupBox(QStringLiteral("Schriftart für Eingabefelder"), this);
    du.place(mRBGSCHRIFTART, QStringLiteral("RBGSCHRIFTART"), 7, 62, 279, 76);

    mRDBWINDOWS = new QRadioButton(QStringLiteral("Windows-Standard"), this);
    du.place(mRDBWINDOWS, QStringLiteral("RDBWINDOWS"), 17, 80, 95, 10);
    mRDBWINDOWS->setToolTip(QStringLiteral("Schriftart mit proportionaler Zeichengröße, erschwert Lesbarkeit"));
    mRDBWINDOWS->setStatusTip(QStringLiteral("wählt Proportionalschrift"));
    mSLEWINDOWS = sample(this);
    du.place(mSLEWINDOWS, QStringLiteral("SLEWINDOWS"), 130, 78, 146, 14);

    mRDBZONARA = new QRadioButton(QStringLiteral("Zonara-Standard"), this);
    du.place(mRDBZONARA, QStringLiteral("RDBZONARA"), 17, 99, 95, 10);
    mRDBZONARA->setToolTip(QStringLiteral("Schriftart mit fester Zeichengröße, erleichtert Lesbarkeit"));
    mRDBZONARA->setStatusTip(QStringLiteral("Schriftart mit fester Zeichengröße"));
    mSLEZONARA = sample(this);
    du.place(mSLEZONARA, QStringLiteral("SLEZONARA"), 130, 97, 146, 14);

    mRDBANDERE = new QRadioButton(QStringLiteral("Andere"), this);
    du.place(mRDBANDERE, QStringLiteral("RDBANDERE"), 17, 118, 60, 10);
    mRDBANDERE->setToolTip(QStringLiteral("beliebige Schrift auswählen"));
    mRDBANDERE->setStatusTip(QStringLiteral("beliebige Schriftart"));
    mPBFONT = new QPushButton(QStringLiteral("..."), this);
    du.place(mPBFONT, QStringLiteral("PBFONT"), 106, 116, 18, 14);
    mPBFONT->setToolTip(QStringLiteral("Schriftart-Auswahl aufrufen"));
    mSLEANDERE = sample(this);
    du.place(mSLEANDERE, QStringLiteral("SLEANDERE"), 130, 116, 146, 14);

    mChoices->addButton(mRDBWINDOWS, 1);
    mChoices->addButton(mRDBZONARA, 2);
    mChoices->addButton(mRDBANDERE, 3);

    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             mCHKB_CONFIRMCLOSE, mCHKB_SIZE, mCHKCLOSEACAD, mRDBWINDOWS, mRDBZONARA, mRDBANDERE, mPBFONT})
        connect(button, &QAbstractButton::clicked, this, [this, button] { BUTTONCLICK(button); });
}

QString WDLGEXTRASALLGEMEIN_FRM::fontChoice() const
{
    const int id = mChoices->checkedId();
    return id > 0 ? QString::number(id) : QString();
}

void WDLGEXTRASALLGEMEIN_FRM::setFontChoice(const QString &value)
{
    if (QAbstractButton *button = mChoices->button(value.toInt()))
        button->setChecked(true);
}
