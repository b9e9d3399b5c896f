#pragma once

#include "options/wdlgextrastopobase_frm.h"

// The Topobase page: the Topobase name, its service, the prototype drawing,
// and whether the CAD system unloads TBBASIS.ARX when it starts ("1"/"0").
class WDLGEXTRASTOPOBASE : public WDLGEXTRASTOPOBASE_FRM
{
    Q_OBJECT

public:
    // The page of the options dialog, with its values loaded.
    explicit WDLGEXTRASTOPOBASE(WDLGEXTRAS *owner);

    // Writes name, service, prototype drawing and the unload choice.
    void SAVE() override;

    // Enables Apply.
    void EDITCHANGE() override;

    // Runs "..." for its button and enables Apply.
    void BUTTONCLICK(QAbstractButton *button) override;

    // Lets the user choose the prototype drawing in the SYS folder.
    void PBPROTOTYP();
};
