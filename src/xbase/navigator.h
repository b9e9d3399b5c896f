#pragma once

#include <QtGlobal>

namespace xbase {

// The order in which a table handle walks its records. The handle asks its
// navigator for record numbers (1-based, 0 meaning "none") and applies the
// hiding of deleted records itself, so an order only answers where a record
// stands. Without a navigator of its own a handle walks the natural (physical)
// order. An order of the index layer implements this interface and is handed
// to Table::setNavigator(); it stays owned by its creator.
class Navigator
{
public:
    virtual ~Navigator() = default;

    // The first record in the order, or 0 when there is none.
    virtual qint64 firstRecord() = 0;

    // The last record in the order, or 0 when there is none.
    virtual qint64 lastRecord() = 0;

    // The record after recNo in the order, or 0 at the end.
    virtual qint64 nextRecord(qint64 recNo) = 0;

    // The record before recNo in the order, or 0 at the beginning.
    virtual qint64 previousRecord(qint64 recNo) = 0;
};

} // namespace xbase
