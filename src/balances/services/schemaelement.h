#pragma once

#include <QString>

namespace balances {

// One element record of a balance schema (the sum node, a group or an area),
// as the element table holds it.
struct SchemaElement
{
    QString name;       // NAME without trailing blanks
    int kind = 0;       // ART: 0 the sum node or a group, 1 an area
    QString code;       // CODE_NR without trailing blanks; empty but for areas
    QString parentName; // PARENTNAME without trailing blanks: "ROOT" for the sum node
};

} // namespace balances
