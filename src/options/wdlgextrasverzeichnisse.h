#pragma once

#include "options/wdlgextrasverzeichnisse_frm.h"

// The directories page: the base folder under which new projects get their
// data folders ("PROJEKT_PFAD"), stored with a trailing backslash.
class WDLGEXTRASVERZEICHNISSE : public WDLGEXTRASVERZEICHNISSE_FRM
{
    Q_OBJECT

public:
    // The page of the options dialog, with the stored folder in its field.
    explicit WDLGEXTRASVERZEICHNISSE(WDLGEXTRAS *owner);

    // Writes the folder, a backslash appended unless it ends in one.
    void SAVE() override;

    // Puts a folder the user chose into the field; a cancel leaves it.
    void PBZPFAD() override;

    // Enables Apply.
    void EDITCHANGE() override;
};
