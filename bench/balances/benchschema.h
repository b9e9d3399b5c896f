#pragma once

#include "balances/services/schemaelement.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The balance schema the balance benchmarks evaluate against, and the key
// numbers of the rows they make.
namespace balancebench {

// The areas of the schema.
inline constexpr int kAreas = 150;

// The key number of an area (from 0).
QString areaCode(int area);

// The schema's element records in the order of creation: the sum node, then
// 49 groups in five layers (each under a group of the layer above), then the
// 150 areas spread over the groups.
QList<balances::SchemaElement> schemaElements();

// The key number of the next row drawn from seed (one step of a linear
// congruential generator): 5 % unknown to the schema, the others an area's.
QString drawnKeyNumber(quint32 &seed);

} // namespace balancebench
