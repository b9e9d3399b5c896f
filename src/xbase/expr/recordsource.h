#pragma once

#include "xbase/expr/value.h"

#include <QStringView>

namespace xbase {

// What an expression needs to know of a field: its xBase type letter
// (C, N, F, D, L, M, ...), width and decimals.
struct FieldShape
{
    char type = 'C';
    int width = 0;
    int decimals = 0;
};

// The record an expression reads. The table implements it over its current
// record; tests implement it over a few values. Positions are 1-based.
class RecordSource
{
public:
    virtual ~RecordSource() = default;

    // Position of the field of that name, compared without case; 0 when there is none.
    virtual int fieldPos(QStringView name) const = 0;

    // Type, width and decimals of the field at a position.
    virtual FieldShape fieldShape(int pos) const = 0;

    // The field's value in the current record: text padded to the field width,
    // a blank number as 0, an empty date as a null date, a blank logical as false.
    virtual Value fieldValue(int pos) const = 0;

    // The current record is marked deleted (DELETED()).
    virtual bool isDeleted() const = 0;
};

} // namespace xbase
