/*
 * Walks records by number from 1 to the file's record count, re-reading the count at the ends so
 * that records appended since are reached too.
 */
#include "xbase/naturalorder.h"

#include "xbase/tablefile.h"

namespace xbase {

qint64 NaturalOrder::firstRecord()
{
    return mFile && mFile->refreshRecordCount() > 0 ? 1 : 0;
}

qint64 NaturalOrder::lastRecord()
{
    return mFile ? mFile->refreshRecordCount() : 0;
}

qint64 NaturalOrder::nextRecord(qint64 recNo)
{
    if (!mFile)
        return 0;
    // The cached count is tried first, so the count is re-read only once recNo has reached it.
    if (recNo < mFile->recordCount() || recNo < mFile->refreshRecordCount())
        return recNo + 1;
    return 0;
}

qint64 NaturalOrder::previousRecord(qint64 recNo)
{
    if (!mFile || recNo <= 1)
        return 0;
    return std::min(recNo - 1, mFile->recordCount());
}

} // namespace xbase
