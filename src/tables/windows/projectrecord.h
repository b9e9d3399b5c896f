#pragma once

#include <QString>

class PM_DB;
class QWidget;

// A project chosen in a window is found by its record, not by its name (two
// projects may share one); the name read with the record guards against a
// record that another window or workstation changed or deleted meanwhile.

// Goes to the record when it still holds the project of that name (trimmed
// P_NAME equal, not deleted); otherwise to the end of the file, as a failed
// seek leaves the server, so that no other project becomes the current one.
bool goToProjectRecord(PM_DB &server, qint64 recNo, const QString &name);

// What became of a project record that was to be deleted.
enum class ProjectDeletion {
    Deleted, // marked deleted and committed
    Locked,  // another handle or workstation holds its lock
    Changed, // it no longer holds the project (deleted, reorganised)
};

// Deletes the record of the project of that name: under its record lock, when
// it still holds that project, it is marked deleted and committed; the lock is
// given back either way. The project's folders stay on disk.
ProjectDeletion deleteProjectRecord(PM_DB &server, qint64 recNo, const QString &name);

// Tells the user, in a warning captioned "Projekt löschen", why the project's
// record was not deleted; nothing when it was. True when it was deleted.
bool reportProjectDeletion(QWidget *owner, ProjectDeletion outcome, const QString &name);
