#pragma once

#include "catalogue/profilewindow/wdlgneuesprofil_frm.h"

#include <QString>

// The dialog of a profile's name and description, to make a profile (mode 1,
// "Profil erstellen") or to change one (mode 2, "Profil ändern"). The caller
// presets PROFILNAME and PROFILINFO, runs Show() and reads them when the
// result is 1 (OK); Abbrechen, Escape and the close box give 2. OK stays
// disabled while the name is blank, and refuses text that the profile table
// cannot store.
class WDLGNEUESPROFIL : public WDLGNEUESPROFIL_FRM
{
    Q_OBJECT

public:
    // The results of Show().
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    // The dialog with its owner and its mode (1 make, 2 change).
    WDLGNEUESPROFIL(QWidget *owner, int mode);

    // The name as typed. Assigning "Standard" (exactly) disables the name
    // field: that profile keeps its name.
    QString PROFILNAME() const;
    void PROFILNAME(const QString &name);

    // The longest name the profile table holds: no more can be typed.
    void setNameLength(int length);

    // The description, its lines separated by CR LF.
    QString PROFILINFO() const;
    void PROFILINFO(const QString &info);

    // Ends with 1 once the texts can be stored.
    void PBOK() override;

    // Ends with 2.
    void PBABBRUCH() override;

protected:
    // Escape and the close box count as Abbrechen.
    void reject() override;

private:
    void enableOk();
};
