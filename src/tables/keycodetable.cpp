#include "tables/keycodetable.h"

#include "tables/createfromdic.h"
#include "tables/tablestrace.h"

#include "frame/settings/globals.h"

#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

namespace tables {

namespace {

const QString kCodeOrder = QStringLiteral("FREMD_CODE");

// The table's file in the work folder, created from the dictionary when missing.
QString preparedTable(const QString &name)
{
    const QString file = name + QStringLiteral(".DBF");
    const QString path = winpath::withTrailingBackslash(globals().gcDBKPath) + file;
    if (!winpath::Environment::instance().exists(path) && !CREATEFROMDIC(file))
        qCDebug(lcTables).noquote() << "key-code table" << path << "not created";
    return path;
}

} // namespace

KeyCodeTable::KeyCodeTable(const QString &name)
    : MyServer(preparedTable(name), {}, false, QStringLiteral("DBFCDX"),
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
