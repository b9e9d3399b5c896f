#pragma once

#include "catalogue/profilewindow/wdlgobjprofjoin_frm.h"

class WDTAOBJEKTPROFIL;

// The dialog "Objektprofile abgleichen", opened modally by the profile
// window (its owner): the user picks a source and a target profile from the
// owner's profile table and, on OK, the target takes the source's
// designations it lacks and, with the check box, the ones the user changed
// in the source (catalogue::joinProfiles). Ends with 1 after the
// reconciliation, 2 after Abbrechen. OK is enabled only for two different
// profiles; while the reconciliation runs both buttons are disabled. A table
// error reaches the application's handler; then Abbrechen is enabled again.
class WDLGOBJPROFJOIN : public WDLGOBJPROFJOIN_FRM
{
    Q_OBJECT

public:
    // The results of Show().
    static constexpr int kJoined = 1;
    static constexpr int kCancel = 2;

    // The dialog of a profile window (INIT).
    explicit WDLGOBJPROFJOIN(WDTAOBJEKTPROFIL *owner);

    // Fills both lists from the owner's profile table, sorted by name.
    void INITLISTBOX();

    // OK is enabled exactly when both lists have a name selected and the names differ.
    void LISTBOXSELECT() override;

    // Ends with 2.
    void PBCANCEL() override;

    // The reconciliation, then ends with 1.
    void PBOK() override;

protected:
    // Escape and the close box count as Abbrechen, except while the reconciliation runs.
    void reject() override;

private:
    WDTAOBJEKTPROFIL *mOwner;
    bool mRunning = false;
};
