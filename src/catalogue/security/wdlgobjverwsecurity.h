#pragma once

#include "catalogue/security/wdlgobjverwsecurity_frm.h"

#include <optional>

class QTimer;

// The dialog that sets, changes or removes the catalogue password, opened by
// the shell's OBJVERWSECURITY through the window class WDLGOBJVERWSECURITY.
// It remembers the value stored when it was made; with a password set, the
// new-password fields open only once the old one is typed. Sichern is enabled
// only while the old password is right (or none is set) and the trimmed new
// password equals its trimmed confirmation: a change of the confirmation
// evaluates this, a change of the old or new password can only disable it.
// A digest takes half a second to check: the old password is checked once
// typing pauses (each keystroke closes the new-password fields and waits
// again) and again at Sichern, never on a keystroke.
class WDLGOBJVERWSECURITY : public WDLGOBJVERWSECURITY_FRM
{
    Q_OBJECT

public:
    // The dialog with the shell as owner, set up by INIT.
    explicit WDLGOBJVERWSECURITY(QWidget *owner);

    // Makes the class known by its name, so that the shell can open it.
    static void registerWindowClass();

    // Reads and remembers the stored value; with a password set, the fields
    // 102 to 105 wait for the old one; Sichern is disabled. A store that
    // cannot be read is said and leaves them closed.
    void INIT(QWidget *owner);

    void EDITCHANGE(QLineEdit *control) override;

    // Checks again, stores the digest of the new password (an empty one
    // removes the password) and closes; a refused write is said and the
    // dialog stays.
    void PBSAVE() override;

    // Closes without writing.
    void PBCANCEL() override;

    // Disable or enable the controls 102 to 105 together.
    void DISABLECONTROLS();
    void ENABLECONTROLS();

    // How long typing in the old password must pause before it is checked.
    static constexpr int kTypingPauseMs = 300;

    // The single-shot timer that checks the old password once typing pauses
    // (tests fire it instead of waiting).
    QTimer *typingPauseTimer() const { return mTypingPause; }

private:
    // Checks the old password against the stored value and opens or closes
    // the new-password fields.
    void checkOldPassword();
    bool oldPasswordRight() const;
    bool mayBeSaved() const;

    std::optional<QString> mStored; // the value read at INIT; none when unreadable
    bool mOldMatches = false;       // SLEPWOLD's text matches mStored, as last checked
    QTimer *mTypingPause;           // runs checkOldPassword once typing pauses
};
