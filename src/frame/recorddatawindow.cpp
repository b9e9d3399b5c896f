#include "frame/recorddatawindow.h"

#include "gui/formcontrols.h"

#include "gui/recordconflict.h"
#include "settings/isenabled.h"
#include "platform/error/error.h"
#include "platform/ui/uiservices.h"
#include "xbase/table.h"

namespace frame {

namespace {

const QString kSaveCaption = QStringLiteral("Änderungen speichern");

void showLockWarning(QWidget *owner)
{
    kv::ui().messages->show({.owner = owner,
                             .text = QStringLiteral("Datensatz konnte nicht gesperrt werden, Daten nicht gespeichert!"),
                             .caption = kSaveCaption,
                             .icon = kv::MessageIcon::Warning,
                             .buttons = kv::MessageButtons::Ok});
}

// Releases the handle's locks however the work under them ends.
class UnlockOnExit
{
public:
    explicit UnlockOnExit(xbase::Table &table) : mTable(table) {}
    ~UnlockOnExit() { mTable.unlock(); }
    UnlockOnExit(const UnlockOnExit &) = delete;
    UnlockOnExit &operator=(const UnlockOnExit &) = delete;

private:
    xbase::Table &mTable;
};

// Another user may be working on the record: the work runs only under its
// lock, which is released again. A refused lock shows the warning and runs
// nothing; false then.
template<typename Work>
bool underRecordLock(xbase::Table &table, QWidget *owner, Work work)
{
    const UnlockOnExit unlock(table);
    if (!table.lockRecord()) {
        showLockWarning(owner);
        return false;
    }
    work();
    return true;
}

// The handle when it stands on a record.
xbase::Table *onRecord(xbase::Table *table)
{
    return table && table->isOpen() && !table->isEof() ? table : nullptr;
}

} // namespace

RecordDataWindow::RecordDataWindow(QWidget *owner, const QString &resourceId)
    : DataWindow(owner, resourceId)
{
}

bool saveRecordUnderLock(DataWindow &window, RefusedEdit refused)
{
    window.commitEdits();
    // At the end of the file there is no record, so nothing to save and no
    // lock to ask for.
    xbase::Table *table = onRecord(window.tableServer());
    if (!table)
        return true;
    // The lock goes before a clash is told: the other workstation is not kept
    // waiting while the user reads the box.
    bool locked = false;
    const kv::SaveOutcome outcome = kv::saveTellingConflicts(&window, kSaveCaption, *table, [&] {
        locked = underRecordLock(*table, &window, [table] { table->commit(); });
    });
    if (locked && outcome == kv::SaveOutcome::Saved)
        return true;
    if (refused == RefusedEdit::Drop && table->isChanged())
        table->refresh();
    return false;
}

void RecordDataWindow::VIEWAS(View view)
{
    saveRecordUnderLock(*this);
    ViewAs(view);
}

void RecordDataWindow::VIEWTABLE()
{
    VIEWAS(View::Browse);
}

void RecordDataWindow::VIEWFORM()
{
    VIEWAS(View::Form);
}

void RecordDataWindow::SAVERECORD()
{
    if (saveRecordUnderLock(*this))
        if (xbase::Table *table = tableServer())
            table->save();
}

void RecordDataWindow::DS_NEU()
{
    commitEdits();
    if (xbase::Table *table = tableServer(); table && table->isOpen())
        table->append();
}

void RecordDataWindow::DS_DELETE()
{
    commitEdits();
    xbase::Table *table = onRecord(tableServer());
    if (!table)
        return;
    const kv::MessageAnswer answer = kv::ui().messages->show(
        {.owner = this,
         .text = QStringLiteral("Sind Sie sicher, daß Sie den markierten Datensatz löschen wollen?"),
         .caption = QStringLiteral("Datensatz löschen"),
         .icon = kv::MessageIcon::Question,
         .buttons = kv::MessageButtons::YesNo,
         .defaultButton = kv::MessageAnswer::No}); // Enter keeps the record
    if (answer == kv::MessageAnswer::Yes)
        underRecordLock(*table, this, [table] { table->deleteRecord(); });
}

void RecordDataWindow::DS_COPY()
{
    commitEdits();
    xbase::Table *table = onRecord(tableServer());
    if (!table)
        return;
    QVariantList values;
    for (int pos = 1; pos <= table->fieldCount(); ++pos)
        values.append(table->value(pos));
    table->suspendNotification();
    try {
        table->append();
        for (int pos = 1; pos <= values.size(); ++pos)
            table->setValue(pos, values.at(pos - 1));
        // Written first, so the number noted is the one the copy got in the file.
        table->save();
        const qint64 copy = table->recNo();
        table->goTo(copy);
    } catch (const kv::Error &) {
        table->refresh(); // drops a copy that could not be completed
        table->resetNotification();
        refreshViews();
        throw;
    }
    table->resetNotification();
    refreshViews();
}

void RecordDataWindow::ENABLECONTROLS()
{
    for (QWidget *control : formControls(this)) {
        if (!ISENABLED(control))
            control->setEnabled(true);
    }
}

void RecordDataWindow::DISABLECONTROLS()
{
    for (QWidget *control : formControls(this)) {
        if (ISENABLED(control))
            control->setEnabled(false);
    }
}

bool RecordDataWindow::ALLCONTROLSDISABLED() const
{
    for (const QWidget *control : formControls(this)) {
        if (ISENABLED(control))
            return false;
    }
    return true;
}

} // namespace frame
