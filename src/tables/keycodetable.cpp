#include "tables/keycodetable.h"

#include "tables/createfromdic.h"

#include "platform/text/lettercase.h"

namespace tables {

namespace {

const QString kCodeOrder = QStringLiteral("FREMD_CODE");

} // namespace

KeyCodeTable::KeyCodeTable(const QString &name)
    : MyServer(dictionaryTableInWorkFolder(name), {}, false, QStringLiteral("DBFCDX"),
               {{kCodeOrder, name, QStringLiteral("UPPER(FREMD_CODE)")}})
{
}

bool KeyCodeTable::SeekCode(const QString &code)
{
    const QString key = kv::upper(code.trimmed());
    if (key.isEmpty())
        return false;
    orders().setOrder(kCodeOrder);
    return orders().seek(key, xbase::SeekMode::Exact);
}

QString KeyCodeTable::fieldText(const QString &field) const
{
    return fieldPos(field) > 0 ? value(field).toString().trimmed() : QString();
}

} // namespace tables
