#pragma once

#include "xbase/hostfile.h"
#include "xbase/memoformat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

namespace xbase {

// A memo file (FPT or DBT) beside a table: memo values stored in blocks that
// the table's memo fields point at. Works in bytes; the table decodes text.
// Several handles of one process share one MemoFile; between processes the
// allocation of new blocks is serialised by a lock in the memo file.
class MemoFile
{
public:
    virtual ~MemoFile() = default;

    // Opens the memo file of a table; a missing, unreadable or damaged file
    // raises an error naming it. Opened for writing when the file allows it.
    static std::unique_ptr<MemoFile> open(MemoFormat format, const QString &hostPath, const QString &windowsName);

    // The header of an empty memo file of the format (what a new table gets).
    static QByteArray emptyFile(MemoFormat format);

    // The bytes of the memo starting at block; empty for block 0. A pointer or
    // a length that reaches past the end raises a data error naming the file.
    virtual QByteArray read(qint64 block) const = 0;

    // Stores data in new blocks at the end of the file and returns the first;
    // empty data gives 0 and writes nothing. The blocks of the memo it
    // replaces are never written over: a record (of any process) that still
    // points there reads the old text until it points at the new one, so a
    // writer that dies in between leaves the old text or the new, never a mix.
    // They stay unused, as neither format keeps a list of free blocks.
    virtual qint64 write(QByteArrayView data) = 0;

    // The format of this file.
    virtual MemoFormat format() const = 0;

    // Flushes written blocks to the disk.
    void sync() { mFile.sync(); }

    // The file's Windows-form name.
    const QString &windowsName() const { return mFile.windowsName(); }

protected:
    explicit MemoFile(HostFile file) : mFile(std::move(file)) {}

    // Raises the damaged-memo error.
    [[noreturn]] void damaged(const QString &why) const;

    // Raises when the file was opened without write access.
    void requireWritable() const;

    // Writes bytes (whole blocks) after the last block of the file under the
    // allocation lock, sets the header's next free block behind them and
    // returns their first block. The end of the file decides, not the header's
    // number, so a damaged header can neither overwrite memos nor send a write
    // far past the end.
    qint64 appendBlocks(const QByteArray &bytes);

    // The first byte of block when it lies after the header and at least room
    // bytes of the file start there; -1 otherwise.
    qint64 blockOffset(qint64 block, qint64 room) const;

    // The first block after the 512-byte header.
    qint64 firstDataBlock() const { return (kHeaderSize + mBlockSize - 1) / mBlockSize; }

    // Writes the next-free-block number into the header.
    virtual void storeNextFree(qint64 block) = 0;

    static constexpr qint64 kHeaderSize = 512;

    HostFile mFile;
    qint64 mBlockSize = 512;
};

} // namespace xbase
