#pragma once

#include "xbase/memofile.h"

namespace xbase {

// A dBASE DBT memo file. dBASE III: 512-byte blocks, a memo's text runs to the
// first 0x1A (we end ours with 0x1A 0x1A). dBASE IV: the block size is in the
// header (bytes 20-21) and each memo starts with FF FF 08 00 and its length
// including those 8 bytes (little-endian). The next free block is the
// little-endian number at the start of the header in both.
class DbtFile : public MemoFile
{
public:
    // Checks the header of an opened file; raises when it is damaged.
    DbtFile(HostFile file, MemoFormat format);

    // The header of a new, empty dBASE III DBT file.
    static QByteArray emptyHeader(MemoFormat format);

    QByteArray read(qint64 block) const override;
    qint64 write(QByteArrayView data) override;
    MemoFormat format() const override { return mFormat; }

protected:
    void storeNextFree(qint64 block) override;

private:
    // The dBASE IV length (block header included) of the memo at offset, or -1
    // when the block has no dBASE IV block header.
    qint64 blockHeaderLength(qint64 offset) const;

    // The text from offset up to the first 0x1A or the end of the file;
    // terminated tells which of the two ended it.
    QByteArray readToTerminator(qint64 offset, bool *terminated) const;

    MemoFormat mFormat;
};

} // namespace xbase
