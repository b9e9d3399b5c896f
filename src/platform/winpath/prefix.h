#pragma once

#include <QString>

namespace kv {

// The folder that holds everything the program keeps, like a Wine prefix: the
// registry files and drive_c/. $KORVANEL_PREFIX, default $XDG_DATA_HOME/korvanel.
class Prefix
{
public:
    // The prefix folder in force.
    static QString path();

    // Uses another prefix (tests, command line); maps drive C: to its drive_c.
    static void setPath(const QString &hostFolder);

    // The installation template the prefix is filled from (share/ of the build tree:
    // the source tree's share/ with the content files made at build time; or
    // $KORVANEL_SHARE).
    static QString shareDir();

    // Creates a missing prefix from the template, maps C: to its drive_c and
    // the home drive to the user's home folder, and makes the work folder
    // C:\ZONARA\DBK\ current. Returns false with a reason when the folder
    // cannot be created.
    static bool ensure(QString *error = nullptr);

    // The host folder behind drive C:.
    static QString driveC();

    // The drive letter of the user's home folder, so that files outside the
    // prefix can be reached: $KORVANEL_HOME_DRIVE, default H. Set but empty,
    // or anything but one letter from D to Z, gives none (a null QChar).
    static QChar homeDrive();

    // Forgets a path set with setPath(), so the environment decides again (tests).
    static void clearPath();
};

} // namespace kv
