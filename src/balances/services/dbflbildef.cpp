/*
 * Serves the schema-element table. The constructor creates FLBILDEF when it is missing and
 * declares four orders, each keyed first by the three-character schema number. deleteElement
 * blanks and deletes the current record under a lock. schemaElements walks one schema's records in
 * order EBENE, then restores the order, position and notifications it changed.
 */
#include "balances/services/dbflbildef.h"

#include "tables/server/serveropen.h"

#include <QScopeGuard>

namespace {

const QString kTable = QStringLiteral("FLBILDEF");

// The schema number, right-aligned in three characters, leads every key.
const QString kSchema = QStringLiteral("STR(BIL_NR,3)");

xbase::OrderDeclaration elementOrder(const char *name, const QString &rest)
{
    // For example, the order CODE gets the key STR(BIL_NR,3)+UPPER(CODE_NR)+PARENTNAME.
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

bool dbFlBilDef::deleteElement()
{
    if (isEof() || !lockRecord())
        return false;
    // Once the lock is granted, the guard unlocks on every path, including when commit throws.
    const auto unlockAfter = qScopeGuard([this] { unlock(); });
    blankRecord();
    deleteRecord();
    commit();
    return true;
}

QList<balances::SchemaElement> dbFlBilDef::schemaElements(int schema)
{
    QList<balances::SchemaElement> elements;
    // Keys hold the number in three characters.
    if (schema < 0 || schema > 999)
        return elements;
    const QString previous = orders().orderName();
    SuspendNotification();
    // The guard also runs when the loop throws; the old order is set back before goTop, so the
    // table lands on that order's first record.
    const auto restore = qScopeGuard([&] {
        orders().setOrder(previous);
        goTop();
        ResetNotification();
    });
    const int number = fieldPos(u"BIL_NR");
    const int name = fieldPos(u"NAME");
    const int kind = fieldPos(u"ART");
    const int code = fieldPos(u"CODE_NR");
    const int parentName = fieldPos(u"PARENTNAME");
    orders().setOrder(QStringLiteral("EBENE"));
    // The seek places the table on the schema's first key; schema 5 seeks "  5". A failed seek
    // leaves the list empty.
    for (bool found = orders().seek(schemaKey(schema)); found && !isEof(); skip()) {
        // One schema's records lie together in the order, so the first record of another schema
        // ends the walk.
        if (value(number).toInt() != schema)
            break;
        elements.append({valueTrimmed(name).toString(), value(kind).toInt(), valueTrimmed(code).toString(),
                         valueTrimmed(parentName).toString()});
    }
    return elements;
}
