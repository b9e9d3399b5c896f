#include "tables/valuefromtext.h"

#include "platform/text/germandate.h"
#include "platform/text/lettercase.h"
#include "platform/text/numbertext.h"

namespace tables {

QVariant valueFromText(const xbase::FieldDef &field, const QString &text)
{
    switch (field.type) {
    case 'N':
    case 'F':
        return kv::parseNumber(text.trimmed()).value_or(0.0);
    case 'D':
        return kv::parseGermanDate(text.trimmed());
    case 'L': {
        const QString letters = kv::upper(text).remove(u'.').trimmed();
        return letters == u"T" || letters == u"Y" || letters == u"J";
    }
    default:
        return text;
    }
}

} // namespace tables
