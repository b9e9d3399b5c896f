#pragma once

namespace xbase {

// What a table handle tells the windows bound to it (Table::notified).
enum class Notification {
    RecordChanged, // the current record is another one, or its contents changed on disk
    GoTop,         // moved to the first record
    GoBottom,      // moved to the last record
    FieldChanged,  // a field of the current record was put (the signal names its position)
    Appended,      // a new record was appended and is current
    Deleted,       // the current record was marked deleted
    Closed,        // the handle is closing
    FileChanged    // another handle of this process appended to the table
};

} // namespace xbase
