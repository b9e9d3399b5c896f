#pragma once

#include <QString>

// The files of the object profiles in the work folder, made where they are
// missing when a server opens them; each file made is written to the
// activity log. What cannot be made is traced and left to the open that
// follows, which reports it.
namespace catalogue {

// Writes a line on a file made to the activity log and the trace.
void logFileMade(const QString &text);

// The object-profile table OBJPROF with the profile "Standard" (its number from
// the counter "OBJPROF"): the table from the dictionary when it is missing, the
// profile when the table has none of that name.
void makeMissingProfileTable();

// The template ZANT: an empty table from the dictionary when it is missing,
// and its orders when its index file is missing.
void makeMissingTemplate();

// A profile's designation table (its DATEI, "ZANT0001"): a copy of the
// template with its memo file, written aside and put in place when complete.
void makeMissingDesignationTable(const QString &designationTable);

} // namespace catalogue
