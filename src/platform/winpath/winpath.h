#pragma once

// Windows-form paths ("C:\ZONARA\DBK\PROJEKTE.DBF", "..\SYS", "Daten") and their
// translation to host paths. This is the only place that turns a Windows-form path
// into a host path; nothing else hands a Windows-form path to the host file system.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTime>

#include <functional>
#include <optional>

namespace winpath {

// --- Pure text operations (no file system) ---

// Backslashes only, "." and ".." folded, doubled separators removed; ".." above a
// root stays at the root. Keeps the drive and the caller's spelling.
QString normalize(QStringView path);

// "C:" at the front.
bool hasDrive(QStringView path);

// The drive letter, upper case; a null QChar when there is none.
QChar driveOf(QStringView path);

// Drive and root: "C:\...".
bool isAbsolute(QStringView path);

// folder + "\" + name, without doubling the backslash.
QString join(QStringView folder, QStringView name);

// The last component ("PROJEKTE.DBF").
QString fileName(QStringView path);

// Everything up to and including the last backslash ("C:\ZONARA\DBK\").
QString folderOf(QStringView path);

// The path without the extension of its last component, which begins at that
// component's last dot ("C:\J.DOE\X.V2" for "C:\J.DOE\X.V2.PED"); the path
// itself when the component has no dot.
QString withoutExtension(QStringView path);

// The folder with exactly one trailing backslash.
QString withTrailingBackslash(QStringView folder);

// DOS mask match without regard to case: "*" any run, "?" one character, "*.*"
// everything; "*.DWG" finds "plan.dwg".
bool matchesMask(QStringView name, QStringView mask);

// One entry of a folder listing.
struct DirEntry
{
    QString name;       // as stored on disk
    qint64 size = 0;
    QDate date;
    QTime time;
    QString attributes; // "A", "R", "D", "H" as applicable
    bool isDir = false;
};

// --- The drive map and current folders (one per process) ---

class Environment
{
public:
    // The process-wide environment.
    static Environment &instance();

    // Maps a drive letter to a host folder; replaces an earlier mapping.
    void mapDrive(QChar letter, const QString &hostFolder);

    // Removes every mapping and resets the current folders (tests).
    void reset();

    // The host folder of a drive; empty when the letter is not mapped.
    QString hostFolderOf(QChar letter) const;

    // The current drive, upper case ('C' after mapping C:).
    QChar currentDrive() const;

    // Makes a mapped drive current; false when it has no mapping or its host
    // folder is missing (a drive that is not ready).
    bool setCurrentDrive(QChar letter);

    // The current folder of a drive (the current drive when none is given), as
    // "C:\ZONARA\DBK\" with trailing backslash.
    QString currentDir(QChar drive = QChar()) const;

    // Changes the current folder; a path with a drive makes that drive current too.
    // False when the folder does not exist or the drive is not mapped.
    bool setCurrentDir(const QString &path);

    // The full Windows-form path of a path relative to the current drive and folder.
    QString absolute(const QString &path) const;

    // The host path: each component looked up without regard to case; components
    // that do not exist keep the caller's spelling. Throws kv::Error for a drive
    // without mapping, never returns a path outside the mapped folder.
    QString resolve(const QString &path) const;

    // The host path as resolve() gives it, or nothing when the drive has no mapping.
    std::optional<QString> tryResolve(const QString &path) const;

    // The Windows-form path of a host path inside a mapped folder; empty otherwise.
    QString toWindows(const QString &hostPath) const;

    // Whether a file or folder is there; false on a drive without mapping.
    bool exists(const QString &path) const;

    // Whether a file is there; false on a drive without mapping.
    bool isFile(const QString &path) const;

    // Whether a folder is there; false on a drive without mapping.
    bool isDir(const QString &path) const;

    // The files (and folders) matching "folder\mask", sorted by name without case.
    QList<DirEntry> list(const QString &maskPath, bool includeFolders = false) const;

private:
    friend class FolderListings;

    // Finds a component in a host folder without case: the name as it is
    // stored, empty when there is none.
    using ComponentLookup = std::function<QString(const QString &hostFolder, const QString &name)>;

    Environment() = default;

    // resolve() with the look-up of each component.
    QString resolveWith(const QString &path, const ComponentLookup &lookup) const;

    QHash<QChar, QString> mDrives;        // letter -> host folder
    QHash<QChar, QString> mCurrentDirs;   // letter -> "\ZONARA\DBK\" (without drive)
    QChar mCurrentDrive;
};

// Shorthand for Environment::instance().resolve(path).
QString resolve(const QString &path);

} // namespace winpath
