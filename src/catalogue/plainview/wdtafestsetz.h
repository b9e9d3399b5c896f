#pragma once

#include "frame/standardshellwindow.h"  // the shell the data window names, complete
#include "frame/stddatawindow.h"

#include "platform/automation/automationtags.h"

// The plain view of the template designation table ZANT of the work folder,
// every field a column whose cells are edited in place; a maintenance window
// behind the hidden shell command. A switch of the view and the close save
// the current record under a record lock first; "Elemente anzeigen" shows the
// current record's drawing objects in the CAD system. An edit is never
// written over a record another user holds: a refused lock keeps it in the
// buffer until the record is left, when it is saved under the lock or dropped.
class WDTAFESTSETZ : public ZADATAWINDOW
{
    Q_OBJECT

public:
    // The window in the shell on ZANT of the current folder, shared, with its
    // index file. A table that cannot be opened raises the table layer's error
    // through the handler in force.
    explicit WDTAFESTSETZ(QObject *shell);

    // Makes the class known by its name, so that the shell can open it.
    static void registerWindowClass();

    // Saves the current record, then switches the view; the browse view reads its rows anew.
    void ViewAs(View view) override;

    // Saves the current record (an edit whose lock is refused is dropped);
    // the window always closes.
    bool QUERYCLOSE() override;

    // Saves the current record, shows the rows anew and appends a record; the
    // window has no button that runs it.
    void PB_NEU();

    // Back to the browse view; the window has no button that runs it.
    void PB_ABBRUCH();

    // Asks the CAD system to show the current record's objects (its OBJ_ID);
    // nothing for a table without the field OBJ_ID or an id that cannot be sent.
    Q_INVOKABLE KV_COMMAND void DDEOBJZEIG();

protected:
    // An edit left behind by a refused save is written only under the record
    // lock; refused again, it is dropped after the warning.
    void leaveRecord() override;
};
