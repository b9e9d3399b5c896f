#pragma once

#include <QString>

#include <optional>

namespace xbase {

class Table;

// Copies the source's visible records, in its controlling order from the top,
// or `count` records from the current one on, with their memo texts, into a
// new table at target (a Windows-form path) of the same structure and memo
// kind. An existing table and memo file of that name are replaced; no index
// file is written. The source keeps its position. Errors are raised.
void copyTable(Table &source, const QString &target, std::optional<qint64> count = {});

// Appends every record of the table at sourcePath to target, field by field
// by name (fields of another kind, and fields the source lacks, stay blank).
// Deleted source records come along, marked deleted, when target shows
// deleted records; otherwise they are left out. Runs in the target's bulk
// mode (windows are told once at the end). Returns the number appended.
qint64 appendFrom(Table &target, const QString &sourcePath);

} // namespace xbase
