#pragma once

#include "platform/zip/libziphandle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace kv {

class ZipFolder;

// One entry of an archive: its name and its size when extracted.
struct ZipEntry
{
    QString name;
    qint64 size = 0;

    friend bool operator==(const ZipEntry &, const ZipEntry &) = default;
};

// An archive to read, which may come from another computer. It is opened and
// its entries are listed at construction; an archive whose entry names are
// not all plain file names (isPlainEntryName) or name one file twice (without
// regard to case) counts as unreadable, like a file that is no archive.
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

    // The entries in archive order; none when unreadable.
    const QList<ZipEntry> &entries() const { return mEntries; }

    // Extracts the named entries (found without regard to case) into a fresh
    // private folder inside parentFolder (a Windows-form folder), which the
    // caller then holds. Each entry is written no further than its stated size,
    // and its checksum is checked. Null, with nothing left behind and the
    // reason in error(), when an entry is missing, damaged or cannot be written.
    std::unique_ptr<ZipFolder> extract(const QStringList &names, const QString &parentFolder);

private:
    bool extractEntry(const ZipEntry &entry, qint64 index, const QString &hostFile);
    bool refuse(const QString &reason);

    QString mPath;
    LibzipHandle mArchive;
    QList<ZipEntry> mEntries;
    QString mError;
    bool mIsArchive = false;
};

} // namespace kv
