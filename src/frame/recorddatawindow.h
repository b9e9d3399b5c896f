#pragma once

#include "gui/datawindow.h"

#include <QVariant>

namespace frame {

// What becomes of an edit whose record lock is refused.
enum class RefusedEdit {
    Keep, // stays in the record buffer
    Drop  // is dropped, the record read anew: no later move writes it without the lock
};

// Writes a data window's current record (what the user typed first) under a
// record lock, which it releases again; a refused lock shows the warning
// "Datensatz konnte nicht gesperrt werden, Daten nicht gespeichert!" and
// writes nothing. A save that met another workstation's is told and offered
// to be read anew (kv::saveTellingConflicts), and writes nothing either. True
// when the record was written or there is none.
bool saveRecordUnderLock(DataWindow &window, RefusedEdit refused = RefusedEdit::Keep);

// MyDataWindow as this system extends it: the data window with the members
// the system adds to the maker's class. Every data window of the system that
// is a MyDataWindow (the pages of the project window, of the object management,
// of the representations and of the balances) derives from this class:
//  - the view switch saves the current record first (under a record lock; a
//    refused lock is reported and nothing is written);
//  - the record commands new, delete (asked, and done under a record lock)
//    and copy (every field, then the copy is current in both views);
//  - enabling and disabling all controls of the form (formcontrols.h), by
//    each control's own flag.
class RecordDataWindow : public DataWindow
{
    Q_OBJECT

public:
    // The window with its owner and the name of its form resource.
    explicit RecordDataWindow(QWidget *owner = nullptr, const QString &resourceId = {});

    // Saves the current record, then switches the view.
    void VIEWAS(View view);

    // VIEWAS with the browse view / the form view (the menu commands).
    void VIEWTABLE() override;
    void VIEWFORM() override;

    // Saves the current record, then has the server save it; after a refused
    // lock nothing is written.
    Q_INVOKABLE KV_COMMAND void SAVERECORD();

    // The server appends a new, empty record, which becomes current.
    Q_INVOKABLE KV_COMMAND void DS_NEU();

    // Asks, and on Yes deletes the current record under a record lock.
    Q_INVOKABLE KV_COMMAND void DS_DELETE();

    // Appends a copy of the current record, every field, and makes it current.
    Q_INVOKABLE KV_COMMAND void DS_COPY();

    // Enables every control of the form that is disabled, and the reverse.
    void ENABLECONTROLS();
    void DISABLECONTROLS();

    // True when no control of the form is enabled (also when it has none).
    bool ALLCONTROLSDISABLED() const;
};

} // namespace frame
