#pragma once

#include "xbase/index/indexio.h"
#include "xbase/index/tagkeys.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace xbase {

class PageFile;

// Single-order index files of Clipper (.NTX): 1024-byte pages holding a B-tree
// whose inner pages carry keys too. As with CDX files, reading trusts no
// offset or count and reports a file that does not add up as Damaged.
class NtxFile
{
public:
    // Size of one page.
    static constexpr int kPageSize = 1024;

    // Size of the header: the first page.
    static constexpr int kHeaderSize = 1024;

    // Longest key we write.
    static constexpr int kMaxKeyLength = 250;

    // What a header says: the order and the shape of its pages.
    struct Header
    {
        TagInfo info;
        quint32 root = 0;
        int itemSize = 0;  // child, record number and key
        int maxItems = 0;  // keys a page holds
        int halfPage = 0;  // fewest keys a page other than the root should hold
        quint16 counter = 0;
        bool ourCollation = false; // made by our writer
    };

    // Parses the header bytes (kHeaderSize of them) of the file of that base
    // name; throws indexio::Damage when they do not add up.
    static Header parseHeader(const char *bytes, const QString &name);

    // What to read: the header only, or every key as well.
    enum class ReadMode { Catalogue, Keys };

    // Reads the file at a host path; the order's name is the file's base name.
    static IndexContent read(const QString &hostPath, ReadMode mode = ReadMode::Keys);

    // The order the header of an open file describes, read through the page
    // cache (a page read may throw PageFile::StaleCache). ourCollation tells
    // whether our writer made the file (its text keys then follow the
    // traditional collation). None, with the reason, when the header does not
    // add up.
    static std::optional<TagInfo> catalogue(PageFile &file, bool *ourCollation, QString *reason);

    // The whole file as the writer makes it from the keys (in key order);
    // false with the reason when the order cannot be written.
    static bool buildImage(const TagKeys &tag, quint16 changeCounter, QByteArray *image, QString *error);

    // Writes the whole file from the keys (in key order), atomically.
    static bool write(const QString &hostPath, const TagKeys &tag, quint16 changeCounter = 0,
                      QString *error = nullptr);

    // Where the header keeps the change counter.
    static indexio::CounterField counterField();
};

} // namespace xbase
