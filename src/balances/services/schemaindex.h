#pragma once

#include "balances/services/schemaelement.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

#include <vector>

namespace balances {

// A schema's element records indexed once for its evaluation: the areas in the
// element table's order "CODE" (the upper-case key number padded to ten
// characters, then the parent's name, compared as the table layer sorts that
// order), and for every element the record of its parent. Positions are those
// of the records in the list given.
class SchemaIndex
{
public:
    // Indexes the element records of one schema, in order "EBENE".
    explicit SchemaIndex(const QList<SchemaElement> &elements);

    // The area a row with this key number (without trailing blanks) goes to: the
    // first in key order whose key begins with the key number in upper case; -1
    // for none and for an empty key number.
    int areaFor(QStringView code) const;

    // The record of an element's parent, found by its exact upper-case name among
    // the groups and the sum node (areas are never parents); -1 for none.
    int parentOf(int element) const { return mParentOf[size_t(element)]; }

    // The sum node: the first element whose parent is "ROOT"; -1 when there is none.
    int sumNode() const { return mSumNode; }

private:
    struct AreaKey
    {
        QByteArray key;
        int element = 0;
    };

    std::vector<AreaKey> mAreas;
    std::vector<int> mParentOf;
    int mSumNode = -1;
};

} // namespace balances
