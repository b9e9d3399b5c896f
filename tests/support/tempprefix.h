#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A fresh prefix in a temporary folder for the lifetime of the object: drive C:
// mapped to its drive_c, filled from the installation template, with the work
// folder C:\ZONARA\DBK\ current, and the home drive (H:), when the program
// maps one, on the folder "home" beside drive_c in place of the user's.
// Restores an unset prefix afterwards.
class TempPrefix
{
public:
    TempPrefix();
    ~TempPrefix();
    TempPrefix(const TempPrefix &) = delete;
    TempPrefix &operator=(const TempPrefix &) = delete;

    // The prefix folder.
    QString path() const { return mDir.path(); }

    // The host path of a Windows-form path on the prefix ("C:\ZONARA\DBK\X.DBF").
    QString host(const QString &windowsPath) const;

    // Writes a file (bytes as given) at a Windows-form path, creating folders.
    void writeFile(const QString &windowsPath, const QByteArray &bytes) const;

private:
    QTemporaryDir mDir;
};

// The folder of the checked-in test data (tests/data).
QString testDataDir();

} // namespace testsupport
