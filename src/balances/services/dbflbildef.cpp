#include "balances/services/dbflbildef.h"

#include "tables/server/serveropen.h"

namespace {

const QString kTable = QStringLiteral("FLBILDEF");

// The schema number, right-aligned in three characters, leads every key.
const QString kSchema = QStringLiteral("STR(BIL_NR,3)");

xbase::OrderDeclaration elementOrder(const char *name, const QString &rest)
{
    return {QString::fromLatin1(name), kTable, kSchema + u'+' + rest};
}

} // namespace

dbFlBilDef::dbFlBilDef(QObject *parent)
    : MyServer(tables::createMissingTable(kTable, {{QStringLiteral("BIL_NR"), 'N', 3, 0},
                                                    {QStringLiteral("NAME"), 'C', 60, 0},
                                                    {QStringLiteral("ART"), 'N', 1, 0},
                                                    {QStringLiteral("EBENE"), 'N', 1, 0},
                                                    {QStringLiteral("CODE_NR"), 'C', 10, 0},
                                                    {QStringLiteral("PARENTCODE"), 'C', 10, 0},
                                                    {QStringLiteral("PARENTNAME"), 'C', 60, 0}}),
               true, false, QStringLiteral("DBFCDX"),
               {elementOrder("EBENE", QStringLiteral("STR(EBENE,1)")),
                elementOrder("CODE", QStringLiteral("UPPER(CODE_NR)+PARENTNAME")),
                elementOrder("NAME", QStringLiteral("UPPER(NAME)")),
                elementOrder("PARENTNAME", QStringLiteral("UPPER(PARENTNAME)"))},
               parent)
{
}
