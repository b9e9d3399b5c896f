#pragma once

#include "xbase/index/tagkeys.h"

#include <QString>

#include <optional>

namespace xbase {

// Single-order index files of Clipper (.NTX): 1024-byte pages holding a B-tree
// whose inner pages carry keys too. As with CDX files, reading trusts no
// offset or count and reports a file that does not add up as Damaged.
class NtxFile
{
public:
    // Size of one page.
    static constexpr int kPageSize = 1024;

    // Longest key we write.
    static constexpr int kMaxKeyLength = 250;

    // What to read: the header only, or every key as well.
    enum class ReadMode { Catalogue, Keys };

    // Reads the file at a host path; the order's name is the file's base name.
    static IndexContent read(const QString &hostPath, ReadMode mode = ReadMode::Keys);

    // Writes the whole file from the keys (in key order), atomically.
    static bool write(const QString &hostPath, const TagKeys &tag, quint16 changeCounter = 0,
                      QString *error = nullptr);

    // The change counter (the header's version word); none when unreadable.
    static std::optional<quint32> changeCounter(const QString &hostPath);

    // Sets the change counter in place.
    static bool setChangeCounter(const QString &hostPath, quint32 counter);
};

} // namespace xbase
