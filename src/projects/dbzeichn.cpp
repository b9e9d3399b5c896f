/*
 * Opens the drawing table from the work folder's structure dictionary with its one key order, and
 * reads Z_NAME's width.
 */
#include "projects/dbzeichn.h"

#include "tables/createfromdic.h"

dbZeichn::dbZeichn(QObject *parent)
    : MyServer(tables::dictionaryTableInWorkFolder(QStringLiteral("ZEICHN")), {}, false, QStringLiteral("DBFCDX"),
               {{kOrder, QStringLiteral("ZEICHN"), QStringLiteral("STR(P_NR,8,0)+UPPER(Z_NAME)+DTOS(D_BEARB)")}},
               parent)
{
}

int dbZeichn::nameWidth() const
{
    const int position = fieldPos(u"Z_NAME");
    // A position not above 0 means no Z_NAME field was found, and the width is then 0.
    return position > 0 ? field(position).length : 0;
}
