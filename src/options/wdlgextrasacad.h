#pragma once

#include "options/wdlgextrasacad_frm.h"

// The AutoCAD page: the drawing template of new drawings, the CAD system's
// profile of the product, whether its window is maximised at start, and where
// it takes its plot-style tables from. While no template is stored, template
// and profile come from the INI section "ACAD".
class WDLGEXTRASACAD : public WDLGEXTRASACAD_FRM
{
    Q_OBJECT

public:
    // The page of the options dialog, with its values loaded; a missing
    // maximise choice is stored as "1" at once.
    explicit WDLGEXTRASACAD(WDLGEXTRAS *owner);

    // Writes template, profile, maximise choice and plot-style choice, and the
    // free folder only while it is the choice.
    void SAVE() override;

    // Enables Apply.
    void EDITCHANGE() override;

    // Runs the clicked button's command, follows the plot-style choice and
    // enables Apply.
    void BUTTONCLICK(QAbstractButton *button) override;

    // Enables the free folder's field and button exactly while it is chosen.
    void CHKPLOTSTILCONTROLS();

    // Lets the user choose the template file in the SYS folder.
    void PB_PROTOTYP();

    // Fills in the product's template, its profile and the product's plot-style
    // folder; nothing is stored before Apply.
    void PBSTANDARD();

    // Lets the user choose the free plot-style folder, stored with a trailing "\".
    void PBFREI();
};
