#include "acad/wdlgacadstart_frm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

WDLGACADSTART_FRM::WDLGACADSTART_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("wdlgAcadStart_FRM"), true)
{
    SetFormSize(244, 116);
    setWindowTitle(QStringLiteral("Zonara Korvanel - Neue Zeichnung"));
    const kv::DialogUnits &du = units();

    // The group boxes first, so that the controls they frame lie above them.
    mGRB1 = new QGroupBox(QStringLiteral("&Zeichnung"), this);
    du.place(mGRB1, QStringLiteral("GRB1"), 7, 4, 230, 32);
    mGRB2 = new QGroupBox(QStringLiteral("&Zeichnungsvorlage"), this);
    du.place(mGRB2, QStringLiteral("GRB2"), 7, 40, 230, 50);

    mFT_NAME = new QLabel(QStringLiteral("&Name:"), this);
    du.place(mFT_NAME, QStringLiteral("FT_NAME"), 15, 19, 36, 8);
    mSLE_ZEICHNUNGSNAME = new QLineEdit(QStringLiteral("NAMENLOS"), this);
    du.place(mSLE_ZEICHNUNGSNAME, QStringLiteral("SLE_ZEICHNUNGSNAME"), 53, 17, 176, 12);
    mSLE_ZEICHNUNGSNAME->setToolTip(QStringLiteral("Name der neuen Zeichnung"));
    mFT_NAME->setBuddy(mSLE_ZEICHNUNGSNAME);

    mFT_PROTOTYP = new QLabel(QStringLiteral("Na&me:"), this);
    du.place(mFT_PROTOTYP, QStringLiteral("FT_PROTOTYP"), 15, 55, 36, 8);
    mSLE_PROTOTYP = new QLineEdit(this);
    du.place(mSLE_PROTOTYP, QStringLiteral("SLE_PROTOTYP"), 53, 53, 156, 12);
    mSLE_PROTOTYP->setToolTip(QStringLiteral("Zu verwendende Zeichnungsvorlage"));
    mFT_PROTOTYP->setBuddy(mSLE_PROTOTYP);
    mPB_PROTOTYP = new QPushButton(QStringLiteral("..."), this);
    du.place(mPB_PROTOTYP, QStringLiteral("PB_PROTOTYP"), 212, 53, 17, 12);
    mPB_PROTOTYP->setToolTip(QStringLiteral("Zeichnungsvorlagendatei suchen"));
    mCHKB_PROTOTYP = new QCheckBox(QStringLiteral("&ignorieren"), this);
    du.place(mCHKB_PROTOTYP, QStringLiteral("CHKB_PROTOTYP"), 53, 71, 120, 10);
    mCHKB_PROTOTYP->setToolTip(QStringLiteral("Eingestellte Zeichnungsvorlagendatei ignorieren"));

    mPB_OK = new QPushButton(QStringLiteral("OK"), this);
    du.place(mPB_OK, QStringLiteral("PB_OK"), 133, 96, 50, 14);
    mPB_OK->setDefault(true);
    mPB_ABBRUCH = new QPushButton(QStringLiteral("Abbrechen"), this);
    du.place(mPB_ABBRUCH, QStringLiteral("PB_ABBRUCH"), 187, 96, 50, 14);

    connect(mPB_OK, &QPushButton::clicked, this, [this] { PB_OK(); });
    connect(mPB_ABBRUCH, &QPushButton::clicked, this, [this] { PB_ABBRUCH(); });
    connect(mPB_PROTOTYP, &QPushButton::clicked, this, [this] { PB_PROTOTYP(); });
    connect(mCHKB_PROTOTYP, &QCheckBox::clicked, this, [this] { BUTTONCLICK(mCHKB_PROTOTYP); });
    connect(mSLE_ZEICHNUNGSNAME, &QLineEdit::textChanged, this, [this] { EDITCHANGE(mSLE_ZEICHNUNGSNAME); });
    connect(mSLE_PROTOTYP, &QLineEdit::textChanged, this, [this] { EDITCHANGE(mSLE_PROTOTYP); });
}
