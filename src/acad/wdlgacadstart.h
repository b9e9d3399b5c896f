#pragma once

#include "acad/wdlgacadstart_frm.h"

namespace acad {
class NewDrawingOwner;
}

// The new-drawing dialog: the user names the new drawing and decides whether
// it starts from the drawing template the settings name. OK hands the name and
// the decision to the owner (a template that does not exist is warned about and
// dropped), Abbrechen empties the owner's name; Escape and the close box leave
// the owner as it was. The state lives in the controls.
class WDLGACADSTART : public WDLGACADSTART_FRM
{
    Q_OBJECT

public:
    // The dialog for its owner, the template field filled from the settings
    // ("ACAD-Prototyp" of the options, else [ACAD] "Prototyp" of the INI file).
    explicit WDLGACADSTART(acad::NewDrawingOwner &owner);

    // 1 after OK, 0 otherwise.
    int Result() const { return result(); }

    // The name field's text as typed, and a new one.
    QString ZEICHNUNGSNAME() const;
    void ZEICHNUNGSNAME(const QString &name);

    // The template field's text as typed, and a new one (returned).
    QString PROTOTYP() const;
    QString PROTOTYP(const QString &file);

    void PB_OK() override;
    void PB_ABBRUCH() override;
    void PB_PROTOTYP() override;
    void BUTTONCLICK(QCheckBox *control) override;
    void EDITCHANGE(QLineEdit *control) override;

private:
    acad::NewDrawingOwner &mOwner;
};
