#pragma once

#include <QString>

#include <memory>

class MyServer;
namespace kv {
class ZipFolder;
class ZipReader;
}

namespace catalogue {

// The export file of an object profile (".OED") as the import reads it. It
// comes from elsewhere: it is read whole, as a copy in a private folder,
// before the import draws a number for the new profile, so that a file the
// import refuses costs none. Nothing of it is written outside a private
// folder before it has been read as a table, and nothing beyond what a
// profile table can sensibly hold (kv::ZipBounds) or the free space there.
//
// The file is the plain form when its memo file is beside it
// (frame::memoFileBeside, found without regard to case): a table read where
// it is. Otherwise it is a ZIP archive with exactly two entries, the table
// being the one whose name contains ".DBF" (the later one when both do),
// extracted into a private folder. A file that is no archive is read as a
// table without memo: a copy of it in a private folder beside an empty memo
// file, held against the bound of one entry and the free space as an
// archive's table is. Private folders are made inside privateParent (a
// Windows-form folder) and go with the object.
class ProfileImportFile
{
public:
    // Reads the file at a Windows-form path.
    ProfileImportFile(const QString &file, const QString &privateParent);
    ~ProfileImportFile();
    ProfileImportFile(const ProfileImportFile &) = delete;
    ProfileImportFile &operator=(const ProfileImportFile &) = delete;

    // The file was read whole: copyTo may run. Otherwise why() says why not.
    bool isRead() const { return mTable != nullptr; }

    // Why the file was not read, or the last copy failed, in German, for the user.
    const QString &why() const { return mWhy; }

    // Copies the table read as a new designation table at target (a
    // Windows-form path), whole or not at all; false with the reason in why().
    bool copyTo(const QString &target);

private:
    bool read(const QString &file, const QString &privateParent);
    bool readTable(const QString &table, const QString &privateParent);
    bool readArchive(kv::ZipReader &archive, const QString &file, const QString &privateParent);
    bool readTableWithoutMemo(const QString &file, const QString &privateParent);
    bool fail(const QString &reason);

    std::unique_ptr<kv::ZipFolder> mFolder; // holds the copy read
    std::unique_ptr<MyServer> mTable;       // the copy read, open
    QString mWhy;
};

} // namespace catalogue
