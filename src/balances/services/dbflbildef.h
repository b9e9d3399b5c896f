#pragma once

#include "balances/services/schemaelement.h"

#include "tables/server/myserver.h"

#include <QList>

// The server of the schema-element table FLBILDEF.DBF in the work folder: one
// record per sum node, group or area of every schema, with the orders
// "EBENE", "CODE", "NAME" and "PARENTNAME" in FLBILDEF.CDX, each key beginning
// with the schema number in three characters. A missing table is created and
// missing orders are built when it opens; opened shared.
class dbFlBilDef : public MyServer
{
    Q_OBJECT

public:
    // Opens (and when missing creates) the element table of the current folder.
    explicit dbFlBilDef(QObject *parent = nullptr);

    // Deletes the current element as every schema delete does: locks the
    // record; when granted, empties every field, marks it deleted, commits and
    // unlocks, so that it carries no schema's key any more. False, with the
    // record unchanged, when the lock is refused or there is no current record.
    bool deleteElement();

    // The elements of a schema in order "EBENE": the sum node first, then the
    // others in the order they were added, so that parents come before their
    // children. The order set before and the first record are restored.
    QList<balances::SchemaElement> schemaElements(int schema);

    // The schema number as every key of the element table begins: right-aligned
    // in three characters, so that a seek for schema 12 never finds 120 or 1.
    static QString schemaKey(int schema) { return QStringLiteral("%1").arg(schema, 3); }
};
