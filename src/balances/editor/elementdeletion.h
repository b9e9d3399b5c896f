#pragma once

#include <QList>
#include <QtGlobal>

class dbFlBilDef;

// The deletes of the schema editor that take more than one element record:
// a group with everything below it, and every element of a schema. Each
// record goes as every element delete does (dbFlBilDef::deleteElement); one
// whose lock another handle holds stays.
namespace balances {

// The records below a group, found by walking from it through the children
// that name it as their parent: the areas, and the groups with the group
// itself first.
struct Subtree
{
    QList<qint64> areas;
    QList<qint64> groups;
};

// The subtree of the group (or sum node) on the record groupRecNo of the
// schema, by the order "PARENTNAME" with a stack of the groups still to visit.
// Only children of that schema count, and a group name is visited once, so
// that names borne twice by older tables cannot make the walk go round.
Subtree collectSubtree(dbFlBilDef &elements, int schema, qint64 groupRecNo);

// Deletes every element record of the schema, looking at records already
// marked deleted too (for this handle only). A record whose lock is refused is
// skipped and the others still go. False when a record was skipped.
bool deleteSchemaElements(dbFlBilDef &elements, int schema);

// Drops the deleted records of the element table under its file lock; false,
// leaving them hidden in the file, when another handle holds a lock.
bool packElements(dbFlBilDef &elements);

} // namespace balances
