#pragma once

#include "xbase/index/indexio.h"
#include "xbase/index/tagkeys.h"

#include <QString>

#include <vector>

namespace xbase {

class PageFile;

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

    // The file header: header page and expression pool (a PageFile's header size).
    static constexpr int kHeaderSize = 2 * kPageSize;

    // Where the header keeps the change counter.
    static indexio::CounterField counterField();

    // One tag of the directory: what its header says, where the header is, and
    // whether the header carries our collation marker (text keys of files we
    // wrote are in the traditional collation, all others in byte order).
    struct CdxTag
    {
        TagInfo info;
        quint32 headerOffset = 0;
        bool ourCollation = false;
    };

    // What to read: the tag catalogue only, or every key as well.
    enum class ReadMode { Catalogue, Keys };

    // Reads the file at a host path. Keys of foreign files keep the file's own
    // order; trailing bytes the file left out are filled in with blanks.
    static IndexContent read(const QString &hostPath, ReadMode mode = ReadMode::Keys);

    // The tags of an open file in creation order, read from the file header and
    // the tag directory only. Throws indexio::Damage (and the page file's
    // StaleCache) as page reads do.
    static std::vector<CdxTag> catalogue(PageFile &file);

    // The whole file image the writer makes from the tags (in creation order,
    // each with its keys in key order); false with a German reason when the
    // format cannot hold them.
    static bool buildImage(const std::vector<TagKeys> &tags, quint32 changeCounter, QByteArray *image,
                           QString *error);

    // Writes the whole file from the tags (in creation order, each with its keys
    // in key order), replacing the file atomically. The change counter goes into
    // the header. False with a German reason on failure.
    static bool write(const QString &hostPath, const std::vector<TagKeys> &tags,
                      quint32 changeCounter = 0, QString *error = nullptr);
};

} // namespace xbase
