#pragma once

#include "xbase/index/tagkeys.h"

#include <QString>

#include <optional>
#include <vector>

namespace xbase {

// Compound index files in the compact format of FoxPro (.CDX): 512-byte pages,
// a tag directory, one B+ tree per tag with compressed leaf keys. Index files
// come from other installations and programs, so reading never trusts an
// offset or count: a file that does not add up is reported Damaged, and the
// caller rebuilds it.
class CdxFile
{
public:
    // Size of one page.
    static constexpr int kPageSize = 512;

    // Longest key the format holds.
    static constexpr int kMaxKeyLength = 240;

    // What to read: the tag catalogue only, or every key as well.
    enum class ReadMode { Catalogue, Keys };

    // Reads the file at a host path. Keys of foreign files keep the file's own
    // order; trailing bytes the file left out are filled in with blanks.
    static IndexContent read(const QString &hostPath, ReadMode mode = ReadMode::Keys);

    // Writes the whole file from the tags (in creation order, each with its keys
    // in key order), replacing the file atomically. The change counter goes into
    // the header. False with a German reason on failure.
    static bool write(const QString &hostPath, const std::vector<TagKeys> &tags,
                      quint32 changeCounter = 0, QString *error = nullptr);

    // The change counter in the header; none when the file cannot be read.
    static std::optional<quint32> changeCounter(const QString &hostPath);

    // Sets the change counter in place; false when the file cannot be written.
    static bool setChangeCounter(const QString &hostPath, quint32 counter);
};

} // namespace xbase
