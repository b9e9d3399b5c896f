#pragma once

#include "tables/server/myserver.h"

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
};
