#pragma once

#include <QString>

// The export file of an object profile (".OED") as the import reads it. It
// comes from elsewhere: nothing of it is written outside a private folder
// before it has been read as a table, and nothing beyond what a profile table
// can sensibly hold (kv::ZipBounds) or the free space there.
namespace catalogue {

// How an import came out.
enum class ProfileImport {
    Imported,
    Failed,  // not read: no archive the import takes, damaged, or not written
    Refused, // beyond a bound or the free space: the user is told why
};

// Copies the profile table an export file holds as a new designation table
// at target (a Windows-form path), whole or not at all. The file is the plain
// form when its memo file is beside it (frame::memoFileBeside, found without
// regard to case): a
// table read where it is. Otherwise it is a ZIP archive with exactly two
// entries, the table being the one whose name contains ".DBF" (the later one
// when both do), extracted into a private folder made inside privateParent
// (a Windows-form folder). A file that is no archive is read as a table
// without memo: a copy of it in the private folder beside an empty memo file,
// held against the bound of one entry and the free space as an archive's
// table is. The private folder goes afterwards. The reason in German in why
// unless imported.
ProfileImport importProfileTable(const QString &file, const QString &target, const QString &privateParent,
                                 QString *why);

} // namespace catalogue
