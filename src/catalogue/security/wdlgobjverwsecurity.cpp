/*
 * Runs the catalogue password dialog on top of its form. INIT reads the stored value once, and
 * every later decision works from that copy, mOldMatches and the texts of the three edits. A
 * keystroke in the old-password edit closes the new-password fields and restarts a timer, and the
 * slow check runs in checkOldPassword when the timer fires or Sichern is pressed. Sichern writes
 * through storeCataloguePassword and then closes through PBCANCEL.
 */
#include "catalogue/security/wdlgobjverwsecurity.h"

#include "catalogue/services/cataloguepassword.h"
#include "catalogue/services/cataloguetrace.h"

#include "gui/windowclasses.h"

#include "platform/error/error.h"
#include "platform/ui/uiservices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kCaption = QStringLiteral("Objektverwaltung - Sicherheit");

} // namespace

WDLGOBJVERWSECURITY::WDLGOBJVERWSECURITY(QWidget *owner)
    : WDLGOBJVERWSECURITY_FRM(owner)
    , mTypingPause(new QTimer(this))
{
    // Each restart from EDITCHANGE pushes the check back by kTypingPauseMs, so only a pause that
    // long reaches checkOldPassword.
    mTypingPause->setSingleShot(true);
    mTypingPause->setInterval(kTypingPauseMs);
    connect(mTypingPause, &QTimer::timeout, this, &WDLGOBJVERWSECURITY::checkOldPassword);
    INIT(owner);
}

void WDLGOBJVERWSECURITY::registerWindowClass()
{
    frame::WindowClasses::instance().add(QStringLiteral("WDLGOBJVERWSECURITY"),
                                         [](QWidget *owner) { return new WDLGOBJVERWSECURITY(owner); });
}

void WDLGOBJVERWSECURITY::INIT(QWidget *owner)
{
    Center();
    try {
        mStored = catalogue::storedCataloguePassword();
    } catch (const kv::Error &error) {
        qCDebug(catalogue::lcCatalogue).noquote() << "catalogue password not readable:" << error.toString();
        kv::ui().messages->show({.owner = owner,
                                 .text = QStringLiteral("Die Sicherheitseinstellungen sind nicht lesbar!"),
                                 .caption = kCaption,
                                 .icon = kv::MessageIcon::Warning,
                                 .buttons = kv::MessageButtons::Ok});
    }
    // An empty stored value means no password is set, so the new fields stay open from the start.
    if (!mStored || !mStored->isEmpty())
        DISABLECONTROLS();
    // An unreadable store also closes the old field, and since oldPasswordRight needs mStored,
    // Sichern can never open in this dialog.
    if (!mStored)
        mSLEPWOLD->setEnabled(false);
    mPBSAVE->setEnabled(false);
    // A longer stored value is read as a digest, never as a password in the clear.
    mSLEPWNEW->setMaxLength(catalogue::kMaxPasswordLength);
    mSLEPWNEWCONFIRM->setMaxLength(catalogue::kMaxPasswordLength);
}

bool WDLGOBJVERWSECURITY::oldPasswordRight() const
{
    return mStored && (mStored->isEmpty() || mOldMatches);
}

bool WDLGOBJVERWSECURITY::mayBeSaved() const
{
    // Both texts are trimmed, so "abc " equals "abc". Two empty fields also pass, and saving them
    // removes the password.
    return oldPasswordRight() && mSLEPWNEW->text().trimmed() == mSLEPWNEWCONFIRM->text().trimmed();
}

void WDLGOBJVERWSECURITY::EDITCHANGE(QLineEdit *control)
{
    if (control == mSLEPWOLD) {
        // With no password set the old field is not consulted.
        if (!mStored || mStored->isEmpty())
            return;
        // The previous result is dropped at once, so Sichern cannot rest on a check of earlier
        // text.
        mOldMatches = false;
        DISABLECONTROLS();
        mTypingPause->start();
    }
    // Example: new "abc" then confirmation "abc" enables Sichern. Editing new to "abcd" disables
    // it, and it stays off until the confirmation changes again.
    if (control == mSLEPWNEWCONFIRM)
        mPBSAVE->setEnabled(mayBeSaved());
    else if (!mayBeSaved())
        mPBSAVE->setEnabled(false);
}

void WDLGOBJVERWSECURITY::checkOldPassword()
{
    // Stopping first keeps a call from PBSAVE from leaving a pending timeout that would check
    // again.
    mTypingPause->stop();
    if (!mStored || mStored->isEmpty())
        return;
    mOldMatches = catalogue::passwordMatches(mSLEPWOLD->text(), *mStored);
    if (mOldMatches)
        ENABLECONTROLS();
    else
        DISABLECONTROLS();
}

void WDLGOBJVERWSECURITY::PBSAVE()
{
    // Checked again so that a pending pause, or text typed after the last check, cannot leave a
    // stale mOldMatches.
    checkOldPassword();
    if (!mayBeSaved()) {
        mPBSAVE->setEnabled(false);
        return;
    }
    // The untrimmed text goes in, and storeCataloguePassword trims it.
    if (!catalogue::storeCataloguePassword(mSLEPWNEW->text())) {
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Ich konnte das Passwort nicht speichern!"),
                                 .caption = kCaption,
                                 .icon = kv::MessageIcon::Warning,
                                 .buttons = kv::MessageButtons::Ok});
        return;
    }
    PBCANCEL();
}

void WDLGOBJVERWSECURITY::PBCANCEL()
{
    EndDialog(0);
}

void WDLGOBJVERWSECURITY::DISABLECONTROLS()
{
    // The casts give the initializer list one element type for two labels and two edits.
    for (QWidget *control : {static_cast<QWidget *>(mFTPWNEW), static_cast<QWidget *>(mSLEPWNEW),
                             static_cast<QWidget *>(mFTPWNEWCONFIRM), static_cast<QWidget *>(mSLEPWNEWCONFIRM)})
        control->setEnabled(false);
}

void WDLGOBJVERWSECURITY::ENABLECONTROLS()
{
    for (QWidget *control : {static_cast<QWidget *>(mFTPWNEW), static_cast<QWidget *>(mSLEPWNEW),
                             static_cast<QWidget *>(mFTPWNEWCONFIRM), static_cast<QWidget *>(mSLEPWNEWCONFIRM)})
        control->setEnabled(true);
}
