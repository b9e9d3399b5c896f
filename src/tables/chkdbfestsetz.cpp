#include "tables/chkdbfestsetz.h"

#include "tables/tablestrace.h"

#include "catalogue/services/dbfestsetz.h"

#include "platform/error/error.h"

void CHKDBFESTSETZ()
{
    try {
        dbFestsetz server;
        server.Close();
    } catch (const kv::Error &error) {
        qCDebug(tables::lcTables).noquote() << "CHKDBFESTSETZ:" << error.toString();
    }
}
