#include "tables/structurerows.h"

#include "platform/text/lettercase.h"

#include <algorithm>

namespace tables {

QString matchName(const QString &name)
{
    return kv::upper(name.trimmed());
}

QList<xbase::FieldDef> creatableRows(const QList<xbase::FieldDef> &rows)
{
    QList<xbase::FieldDef> result;
    for (const xbase::FieldDef &row : rows)
        result.append(xbase::FieldDef(matchName(row.name), row.type, row.length, row.decimals));
    return result;
}

char fieldKind(char type)
{
    switch (type) {
    case 'M':
        return 'C';
    case 'F':
        return 'N';
    default:
        return type;
    }
}

bool hasMemoField(const QList<xbase::FieldDef> &rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const xbase::FieldDef &row) { return row.type == 'M'; });
}

xbase::MemoFormat memoFormatFor(TableDriver driver)
{
    return driver == TableDriver::Cdx ? xbase::MemoFormat::Fpt : xbase::MemoFormat::DbtIII;
}

QString memoExtension(xbase::MemoFormat format)
{
    switch (format) {
    case xbase::MemoFormat::Fpt:
        return QStringLiteral(".FPT");
    case xbase::MemoFormat::DbtIII:
    case xbase::MemoFormat::DbtIV:
        return QStringLiteral(".DBT");
    case xbase::MemoFormat::None:
        break;
    }
    return {};
}

} // namespace tables
