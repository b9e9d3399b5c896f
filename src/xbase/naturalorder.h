#pragma once

#include "xbase/navigator.h"

namespace xbase {

class TableFile;

// Record-number order. Reaching the end re-reads the record count from the
// file, so records that another process appended are walked too.
class NaturalOrder : public Navigator
{
public:
    // Walks the records of file (not owned; null walks nothing).
    explicit NaturalOrder(TableFile *file = nullptr) : mFile(file) {}

    qint64 firstRecord() override;
    qint64 lastRecord() override;
    qint64 nextRecord(qint64 recNo) override;
    qint64 previousRecord(qint64 recNo) override;

private:
    TableFile *mFile;
};

} // namespace xbase
