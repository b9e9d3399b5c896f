#pragma once

#include "options/wdlgextrasallgemein_frm.h"

// The general page: whether the program asks before it ends, keeps its window
// geometry and asks before it ends the CAD system, and the font of the edit
// fields. Loaded from the options, or from the INI section "Allgemein" while
// no font choice is stored; a font chosen with "..." is stored at once.
class WDLGEXTRASALLGEMEIN : public WDLGEXTRASALLGEMEIN_FRM
{
    Q_OBJECT

public:
    // The page of the options dialog, with its values loaded.
    explicit WDLGEXTRASALLGEMEIN(WDLGEXTRAS *owner);

    // Writes the three exit options and the font choice.
    void SAVE() override;

    // Runs "..." for its button, follows a font choice, and enables Apply.
    void BUTTONCLICK(QAbstractButton *button) override;

    // Enables "..." exactly while "Andere" is chosen.
    void CHKPBFONT();

    // Lets the user choose the font of "Andere" and stores it at once.
    void PBFONT();
};
