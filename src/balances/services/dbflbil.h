#pragma once

#include "tables/server/myserver.h"

// The server of the balance-schema table FLBIL.DBF in the work folder: one
// record per schema, BIL_NR (N 3, from the counter "BIL_NR") and NAME (C 50),
// with the order "FlBilN" on UPPER(NAME) in FLBIL.CDX. A missing table is
// created and missing orders are built when it opens; opened shared.
class dbFlBil : public MyServer
{
    Q_OBJECT

public:
    // Opens (and when missing creates) the schema table of the current folder.
    explicit dbFlBil(QObject *parent = nullptr);
};
