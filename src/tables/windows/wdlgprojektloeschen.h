#pragma once

#include "tables/windows/wdlgprojektladen.h"

// The delete-project dialog, captioned "Projekt löschen": the list of the
// open-project dialog; OK asks whether the chosen project is to be deleted
// and deletes its record from the project table. Its folders and files stay.
// A project open in a project window is refused. The record is deleted only
// when its lock is obtained and it still holds the chosen project. The main
// menu's item "Projekt löschen" opens it by its class name.
class WDLGPROJEKTLOESCHEN : public WDLGPROJEKTLADEN
{
    Q_OBJECT

public:
    // The dialog with its owner, the shell.
    explicit WDLGPROJEKTLOESCHEN(QWidget *owner);

    // Makes the class known by its name, so that the menu can open it.
    static void registerWindowClass();

    // Asks about the chosen project and deletes it on Yes; ends whatever the
    // answer (asks nothing when no project was chosen).
    void PB_OK() override;

    // Lists the projects again and returns to the record current before.
    // Nothing in the program calls it.
    void BUILDLISTVIEWITEMS();

private:
    void deleteChosen(const QString &name);
};
