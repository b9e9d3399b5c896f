#pragma once

#include <QtGlobal>

namespace xbase {

// A read-only shared mapping of an open file, so that reads of records that
// jump about (a walk in an index order) cost no system call. What another
// process writes shows in the mapping at once. A file another process cut
// below the mapping makes the copy fail (the bus error is caught), never
// crash; the caller then reads through the descriptor.
class FileMapping
{
public:
    FileMapping() = default;
    ~FileMapping();
    FileMapping(const FileMapping &) = delete;
    FileMapping &operator=(const FileMapping &) = delete;

    // Copies size bytes at offset; false when they lie beyond the mapping or
    // the file shrank under it. The mapping grows to the file's size first
    // when the bytes lie beyond it.
    bool copy(int fd, qint64 offset, char *out, qint64 size);

    // Asks the processor to fetch bytes the caller will soon copy; nothing
    // when they lie beyond the mapping. Never faults.
    void prefetch(qint64 offset, qint64 size) const
    {
        if (offset < 0 || offset + size > mSize)
            return;
        for (qint64 at = offset; at < offset + size; at += 64)
            __builtin_prefetch(mData + at);
    }

    // Drops the mapping (the file is about to shrink).
    void reset();

private:
    bool mapTo(int fd);

    const char *mData = nullptr;
    qint64 mSize = 0;
};

} // namespace xbase
