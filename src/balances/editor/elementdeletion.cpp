#include "balances/editor/elementdeletion.h"

#include "balances/services/dbflbildef.h"

#include "platform/text/lettercase.h"

#include <QScopeGuard>
#include <QSet>
#include <QStringList>

namespace balances {

Subtree collectSubtree(dbFlBilDef &elements, int schema, qint64 groupRecNo)
{
    Subtree subtree;
    elements.goTo(groupRecNo);
    if (elements.isEof())
        return subtree;
    subtree.groups.append(groupRecNo);
    QString name = kv::upper(elements.FieldGetTrim(u"NAME"));
    QSet<QString> visited{name};
    QStringList stack;
    const QString schemaKey = dbFlBilDef::schemaKey(schema);
    elements.orders().setOrder(QStringLiteral("PARENTNAME"));
    bool found = elements.orders().seek(schemaKey + name);
    for (;;) {
        // The children of one parent lie together in the order; the exact
        // comparison stops at a parent whose name merely begins with it.
        while (found && !elements.isEof() && elements.FieldGet(u"BIL_NR").toInt() == schema
               && elements.FieldGetTrim(u"PARENTNAME") == name) {
            if (elements.FieldGet(u"ART").toInt() == 1) {
                subtree.areas.append(elements.recNo());
            } else {
                subtree.groups.append(elements.recNo());
                const QString child = kv::upper(elements.FieldGetTrim(u"NAME"));
                if (!visited.contains(child)) {
                    visited.insert(child);
                    stack.append(child);
                }
            }
            elements.skip();
        }
        if (stack.isEmpty())
            break;
        name = stack.takeLast();
        found = elements.orders().seek(schemaKey + name);
    }
    return subtree;
}

bool deleteSchemaElements(dbFlBilDef &elements, int schema)
{
    elements.setHideDeleted(false);
    const auto hideAgain = qScopeGuard([&] { elements.resetHideDeleted(); });
    elements.orders().setOrder(QStringLiteral("EBENE"));
    const QString key = dbFlBilDef::schemaKey(schema);
    QSet<qint64> skipped;
    // A deleted record leaves the key, so the seek finds the next one; the
    // records skipped before it are walked past. Every turn deletes a record
    // or passes one, so the loop ends.
    bool found = elements.orders().seek(key);
    while (found && !elements.isEof() && elements.FieldGet(u"BIL_NR").toInt() == schema) {
        const qint64 record = elements.recNo();
        if (!skipped.contains(record) && elements.deleteElement()) {
            found = elements.orders().seek(key);
        } else {
            skipped.insert(record);
            elements.skip();
        }
    }
    return skipped.isEmpty();
}

bool packElements(dbFlBilDef &elements)
{
    if (!elements.lockFile())
        return false;
    const auto unlockAfter = qScopeGuard([&] { elements.unlock(); });
    elements.pack();
    return true;
}

} // namespace balances
