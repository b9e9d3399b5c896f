/*
 * Builds the form of the catalogue password dialog and wires its signals to the pure virtual
 * handlers that the dialog class implements. Each of the three masked edits reports a text change
 * to EDITCHANGE with its own pointer. The two buttons call PBSAVE and PBCANCEL, and Escape or the
 * close box reaches PBCANCEL through reject.
 */
#include "catalogue/security/wdlgobjverwsecurity_frm.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Password echo mode shows placeholder characters instead of the typed text.
QLineEdit *maskedEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

WDLGOBJVERWSECURITY_FRM::WDLGOBJVERWSECURITY_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("wdlgObjVerwSecurity_FRM"), true)
{
    SetFormSize(187, 95);
    setWindowTitle(QStringLiteral("Objektverwaltung - Sicherheit"));
    const kv::DialogUnits &du = units();

    mFTPWOLD = new QLabel(QStringLiteral("&Altes Passwort:"), this);
    du.place(mFTPWOLD, QStringLiteral("FTPWOLD"), 10, 12, 53, 12);
    mSLEPWOLD = maskedEdit(this);
    du.place(mSLEPWOLD, QStringLiteral("SLEPWOLD"), 81, 11, 100, 12);
    // The ampersand in the label lets its Alt key move focus to this buddy edit. The confirmation
    // label has neither an ampersand nor a buddy.
    mFTPWOLD->setBuddy(mSLEPWOLD);

    mFTPWNEW = new QLabel(QStringLiteral("&Neues Passwort"), this);
    du.place(mFTPWNEW, QStringLiteral("FTPWNEW"), 10, 40, 53, 12);
    mSLEPWNEW = maskedEdit(this);
    du.place(mSLEPWNEW, QStringLiteral("SLEPWNEW"), 81, 38, 100, 12);
    mFTPWNEW->setBuddy(mSLEPWNEW);

    mFTPWNEWCONFIRM = new QLabel(QStringLiteral("Passwort bestätigen"), this);
    du.place(mFTPWNEWCONFIRM, QStringLiteral("FTPWNEWCONFIRM"), 10, 56, 71, 12);
    mSLEPWNEWCONFIRM = maskedEdit(this);
    du.place(mSLEPWNEWCONFIRM, QStringLiteral("SLEPWNEWCONFIRM"), 81, 52, 100, 12);

    mPBSAVE = new QPushButton(QStringLiteral("&Sichern"), this);
    du.place(mPBSAVE, QStringLiteral("PBSAVE"), 67, 75, 53, 12);
    mPBSAVE->setDefault(true);
    mPBCANCEL = new QPushButton(QStringLiteral("&Abbrechen"), this);
    du.place(mPBCANCEL, QStringLiteral("PBCANCEL"), 128, 74, 53, 12);

    mGRB1 = new QFrame(this);
    mGRB1->setFrameShape(QFrame::HLine);
    mGRB1->setFrameShadow(QFrame::Sunken);
    du.place(mGRB1, QStringLiteral("GRB1"), 10, 27, 172, 4);

    // The lambdas reach the overrides only when a signal fires, after the derived dialog is fully
    // constructed.
    for (QLineEdit *edit : {mSLEPWOLD, mSLEPWNEW, mSLEPWNEWCONFIRM})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { EDITCHANGE(edit); });
    connect(mPBSAVE, &QPushButton::clicked, this, [this] { PBSAVE(); });
    connect(mPBCANCEL, &QPushButton::clicked, this, [this] { PBCANCEL(); });
}

void WDLGOBJVERWSECURITY_FRM::reject()
{
    // The base reject is not called, so every close goes through PBCANCEL.
    PBCANCEL();
}
