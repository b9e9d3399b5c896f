/*
 * Draws the next number from the OBJPROF counter and saves one profile record holding it, the
 * name, the info and a table name padded to four digits, e.g. 8 gives ZANT0008.
 */
#include "addprofile.h"

#include "catalogue/services/dbobjprof.h"

#include "tables/server/dbautoinc.h"

void addProfile(DBOBJPROF &profiles, const QString &name, const QString &info)
{
    const int number = NewID(QStringLiteral("OBJPROF"));
    profiles.Append();
    profiles.FieldPut(u"NR", double(number));
    profiles.FieldPut(u"PNAME", name);
    profiles.FieldPut(u"INFO", info);
    profiles.FieldPut(u"DATEI", QStringLiteral("ZANT%1").arg(number, 4, 10, QLatin1Char('0')));
    profiles.SaveRecord();
}
