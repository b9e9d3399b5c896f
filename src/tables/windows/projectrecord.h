#pragma once

#include <QString>

class PM_DB;

// A project chosen in a window is found by its record, not by its name (two
// projects may share one); the name read with the record guards against a
// record that another window or workstation changed or deleted meanwhile.

// Goes to the record when it still holds the project of that name (trimmed
// P_NAME equal, not deleted); otherwise to the end of the file, as a failed
// seek leaves the server, so that no other project becomes the current one.
bool goToProjectRecord(PM_DB &server, qint64 recNo, const QString &name);

// Deletes the record of the project of that name: under its record lock, when
// it still holds that project, it is marked deleted and committed; the lock is
// given back either way. False when the lock was refused or the record holds
// another project. The project's folders stay on disk.
bool deleteProjectRecord(PM_DB &server, qint64 recNo, const QString &name);
