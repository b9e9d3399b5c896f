#pragma once

#include <QString>

#include <memory>

namespace kv {
class ZipFolder;
}
namespace xbase {
class Table;
}

namespace catalogue {

// An exchange file of designations (.FED) as the import reads it: a ZIP
// archive from elsewhere with exactly two entries, a one-record designation
// table and its memo file. Both entries are extracted, within the bounds of
// kv::ZipBounds and of the free space, into a fresh private folder (which goes
// with the object; no entry is written anywhere else), and the table entry,
// the later of the two whose upper-cased name contains ".DBF", is opened
// there read-only, without index, on its first record.
class DesignationArchive
{
public:
    // Reads the archive at file (a Windows-form path), extracting into a
    // private folder inside privateParent (a Windows-form folder).
    DesignationArchive(const QString &file, const QString &privateParent);
    ~DesignationArchive();
    DesignationArchive(const DesignationArchive &) = delete;
    DesignationArchive &operator=(const DesignationArchive &) = delete;

    // The archive's table; null when the file is no archive the helper
    // accepts (kv::ZipReader), has another number of entries, holds no table
    // entry, or its entries could not be extracted or its table not opened.
    xbase::Table *table() const { return mTable.get(); }

    // Why there is no table, in German, for the user.
    const QString &why() const { return mWhy; }

private:
    std::unique_ptr<kv::ZipFolder> mFolder;
    std::unique_ptr<xbase::Table> mTable;
    QString mWhy;
};

} // namespace catalogue
