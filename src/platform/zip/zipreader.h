#pragma once

#include "platform/zip/libziphandle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kv {

class ZipFolder;

// What an extraction may write: an archive from elsewhere that claims more is
// refused before anything of it is written. The sizes are those its entries
// state; no entry is written beyond its stated size.
struct ZipBounds
{
    // The most one entry may hold extracted.
    qint64 entryBytes = qint64(256) << 20;
    // The most the extracted entries may hold together.
    qint64 archiveBytes = qint64(512) << 20;
    // The most an entry of more than ratioFromBytes may be packed: its size
    // extracted to its size in the archive. A designation table packs some
    // 20 to 40 times, one of near-empty records 200 times; zeros 1000 times.
    qint64 packingRatio = 250;
    qint64 ratioFromBytes = qint64(16) << 20;
};

// Why an archive is unreadable or the last extraction failed.
enum class ZipFailure {
    None,
    Unreadable, // no archive, damaged, an entry missing, or it could not be written
    Bounds,     // beyond a bound of ZipBounds, or more than the free space where it goes
};

// One entry of an archive: its name and its size when extracted.
struct ZipEntry
{
    QString name;
    qint64 size = 0;

    friend bool operator==(const ZipEntry &, const ZipEntry &) = default;
};

// An archive to read, which may come from another computer. It is opened and
// its entries are listed at construction; an archive whose entry names are
// not all plain file names (winpath::isPlainFileName) or name one file twice
// (without regard to case), that holds an encrypted entry, or whose directory
// does not match its entries' own headers counts as unreadable, like a file
// that is no archive.
class ZipReader
{
public:
    // Opens the archive at a Windows-form path.
    explicit ZipReader(const QString &archive);
    ~ZipReader();

    // The archive opened and its entries are all fit to extract.
    bool isReadable() const { return mArchive != nullptr; }

    // The file is a ZIP archive, whether or not it is readable: false for a
    // file of another kind (and a missing one), which a caller may read otherwise.
    bool isArchive() const { return mIsArchive; }

    // Why the archive is unreadable, or why the last extraction failed, in German.
    const QString &error() const { return mError; }

    // Which kind of failure error() tells; None while there is none.
    ZipFailure failure() const { return mFailure; }

    // The entries in archive order; none when unreadable.
    const QList<ZipEntry> &entries() const { return mEntries; }

    // Extracts the named entries (found without regard to case) into a fresh
    // private folder inside parentFolder (a Windows-form folder), which the
    // caller then holds. The entries' stated sizes are held against the bounds
    // and against the free space of parentFolder first; each entry is written
    // no further than its stated size, and its checksum is checked. Null, with
    // nothing left behind and the reason in error() and failure(), when an
    // entry is missing, damaged, beyond a bound or cannot be written.
    std::unique_ptr<ZipFolder> extract(const QStringList &names, const QString &parentFolder,
                                       const ZipBounds &bounds = {});

private:
    // The entry's index; refuses when it is not in the archive.
    std::optional<qsizetype> indexOf(const QString &name);
    bool withinBounds(const QList<qsizetype> &indexes, const QString &parentFolder, const ZipBounds &bounds);
    bool extractEntry(const ZipEntry &entry, qint64 index, const QString &hostFile);
    bool refuse(const QString &reason, ZipFailure failure = ZipFailure::Unreadable);

    QString mPath;
    LibzipHandle mArchive;
    QList<ZipEntry> mEntries;
    QList<qint64> mPackedSizes; // each entry's size in the archive
    QString mError;
    ZipFailure mFailure = ZipFailure::None;
    bool mIsArchive = false;
};

} // namespace kv
