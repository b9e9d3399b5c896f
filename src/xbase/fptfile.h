#pragma once

#include "xbase/memofile.h"

namespace xbase {

// A FoxPro FPT memo file: a 512-byte header with the next free block and the
// block size (both big-endian), then blocks that start with the memo's type
// and length (big-endian) followed by its bytes. We write 64-byte blocks and
// read any block size.
class FptFile : public MemoFile
{
public:
    // Checks the header of an opened file; raises when it is damaged.
    explicit FptFile(HostFile file);

    // The header of a new, empty FPT file (block size 64).
    static QByteArray emptyHeader();

    QByteArray read(qint64 block) const override;
    qint64 write(QByteArrayView data) override;
    MemoFormat format() const override { return MemoFormat::Fpt; }

    // The block size of this file.
    qint64 blockSize() const { return mBlockSize; }

    // The block size of the files we create.
    static constexpr qint64 kNewBlockSize = 64;

protected:
    void storeNextFree(qint64 block) override;

private:
    // The length of the memo at block, or -1 when its block header is not sound.
    qint64 storedLength(qint64 block) const;
};

} // namespace xbase
