#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace xbase {
class Table;
}

namespace kv {

// How a save of a window's record ended.
enum class SaveOutcome {
    Saved,    // written
    Refused,  // another workstation's save met this one: nothing written, the edits stay
    Reloaded  // the same, and the user had the record read anew: the edits are gone
};

// Runs a save of the table's current record (save writes it). When the table
// layer refuses it because another workstation changed a field this edit
// changed too, or deleted the record, since it was read, the user is told so
// in German under the caption, naming the fields by the owner's labels, and,
// for a changed record, offered to read it anew. Other errors travel on as before.
SaveOutcome saveTellingConflicts(QWidget *owner, const QString &caption, xbase::Table &table,
                                 const std::function<void()> &save);

} // namespace kv
