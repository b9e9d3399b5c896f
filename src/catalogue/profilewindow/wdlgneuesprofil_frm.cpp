/*
 * Builds the profile dialog's form. Each control is placed in dialog units under its name, and
 * each label's & mnemonic moves focus to its buddy field. The two buttons call the pure virtual
 * PBOK and PBABBRUCH that the subclass implements.
 */
#include "catalogue/profilewindow/wdlgneuesprofil_frm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

WDLGNEUESPROFIL_FRM::WDLGNEUESPROFIL_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("wdlgNeuesProfil_FRM"), true)
{
    // The coordinates below fit this size: fields run from 7 to 213, leaving 7 units on the right
    // of 220.
    SetFormSize(220, 118);
    setWindowTitle(QStringLiteral("Profil"));
    const kv::DialogUnits &du = units();

    mFTNAME = new QLabel(QStringLiteral("&Name:"), this);
    du.place(mFTNAME, QStringLiteral("FTNAME"), 7, 7, 100, 8);
    mSLENAME = new QLineEdit(this);
    du.place(mSLENAME, QStringLiteral("SLENAME"), 7, 17, 206, 12);
    mSLENAME->setToolTip(QStringLiteral("Name des neuen Objektprofils"));
    mFTNAME->setBuddy(mSLENAME);

    mTXTBESCHREIBUNG = new QLabel(QStringLiteral("&Beschreibung:"), this);
    du.place(mTXTBESCHREIBUNG, QStringLiteral("TXTBESCHREIBUNG"), 7, 35, 100, 8);
    mMLEINFO = new QPlainTextEdit(this);
    du.place(mMLEINFO, QStringLiteral("MLEINFO"), 7, 45, 206, 46);
    mMLEINFO->setToolTip(QStringLiteral("Beschreibung des neuen Objektprofils (kann beliebig lang sein)"));
    // Tab leaves the description instead of inserting a tab character, so the keyboard can reach
    // the buttons.
    mMLEINFO->setTabChangesFocus(true);
    // A description of any length wraps at the field's width.
    mMLEINFO->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mMLEINFO->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTXTBESCHREIBUNG->setBuddy(mMLEINFO);

    mPBOK = new QPushButton(QStringLiteral("OK"), this);
    // The buttons end at 98 + 14 = 112, leaving 6 units at the bottom of 118; 6 units separate
    // them, 157 to 163.
    du.place(mPBOK, QStringLiteral("PBOK"), 107, 98, 50, 14);
    mPBOK->setToolTip(QStringLiteral("Eingaben speichern und Dialog beenden (RETURN)"));
    // OK is the default, and Abbrechen has no auto-default, so Return triggers OK even while
    // Abbrechen has focus.
    mPBOK->setDefault(true);
    mPBABBRUCH = new QPushButton(QStringLiteral("Abbrechen"), this);
    du.place(mPBABBRUCH, QStringLiteral("PBABBRUCH"), 163, 98, 50, 14);
    mPBABBRUCH->setToolTip(QStringLiteral("Eingaben verwerfen und Dialog beenden (ESC)"));
    mPBABBRUCH->setAutoDefault(false);

    // The lambdas call the virtual commands, so a click reaches the subclass's overrides.
    connect(mPBOK, &QPushButton::clicked, this, [this] { PBOK(); });
    connect(mPBABBRUCH, &QPushButton::clicked, this, [this] { PBABBRUCH(); });
}
