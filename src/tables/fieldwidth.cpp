#include "tables/fieldwidth.h"

#include "xbase/fieldvalue.h"
#include "xbase/table.h"

namespace tables {

std::optional<FieldOverflow> fieldOverflow(const xbase::Table &table, QStringView field, const QString &text)
{
    const int pos = table.fieldPos(field);
    if (pos <= 0)
        return std::nullopt;
    const xbase::FieldDef &def = table.field(pos);
    // Trailing blanks are the field's own padding: nothing is lost with them.
    const qsizetype length = xbase::withoutTrailingBlanks(text).size();
    if (def.type != 'C' || length <= def.length)
        return std::nullopt;
    return FieldOverflow{def.name, def.length, length};
}

QString fieldOverflowText(const FieldOverflow &overflow)
{
    return QStringLiteral("es hat %1 Zeichen, das Feld %2 fasst höchstens %3 Zeichen")
        .arg(overflow.length)
        .arg(overflow.field)
        .arg(overflow.width);
}

} // namespace tables
