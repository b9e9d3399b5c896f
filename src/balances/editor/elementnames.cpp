#include "balances/editor/elementnames.h"

#include "balances/services/dbflbildef.h"

#include "platform/text/lettercase.h"
#include "xbase/fieldvalue.h"

namespace balances {

namespace {

int fieldWidth(const dbFlBilDef &elements, QStringView field)
{
    return elements.field(elements.fieldPos(field)).length;
}

} // namespace

QString refusedElementName(dbFlBilDef &elements, int schema, const QString &name)
{
    const QString trimmed = xbase::withoutTrailingBlanks(name);
    const QString key = kv::upper(trimmed);
    if (key == u"ROOT")
        return QStringLiteral("Der Name \"%1\" ist für die Flächenbilanz-Summe reserviert und kann nicht vergeben "
                              "werden!")
            .arg(trimmed);
    const int width = fieldWidth(elements, u"NAME");
    if (trimmed.size() > width)
        return QStringLiteral("Der Name \"%1\" ist länger als %2 Zeichen und kann nicht gespeichert werden!")
            .arg(trimmed)
            .arg(width);
    elements.orders().setOrder(QStringLiteral("NAME"));
    if (elements.orders().seek(dbFlBilDef::schemaKey(schema) + key, xbase::SeekMode::Exact))
        return QStringLiteral("Der Name \"%1\" ist in diesem Schema bereits vergeben!").arg(trimmed);
    return {};
}

QString refusedAreaCode(dbFlBilDef &elements, const QString &code)
{
    const int width = fieldWidth(elements, u"CODE_NR");
    if (code.size() > width)
        return QStringLiteral("Die Schlüsselnummer \"%1\" ist länger als %2 Zeichen und kann nicht gespeichert "
                              "werden!")
            .arg(code)
            .arg(width);
    return {};
}

} // namespace balances
