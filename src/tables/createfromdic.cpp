#include "tables/createfromdic.h"

#include "tables/dbstructure.h"
#include "tables/structurerows.h"
#include "tables/tablestrace.h"

#include "tables/server/serveropen.h"

#include "settings/globals.h"

#include "xbase/createtable.h"

#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

bool CREATEFROMDIC(const QString &table, const QString &driver, const QString &dictionaryName)
{
    try {
        QString name = dictionaryName;
        if (name.isEmpty()) {
            name = winpath::fileName(table);
            if (kv::upper(name).endsWith(u".DBF"))
                name.chop(4);
            if (kv::upper(name).endsWith(u"_NEW"))
                name.chop(4);
        }
        const QList<xbase::FieldDef> rows = DBSTRUCTURE().GETSTRUCTURE(name);
        if (rows.isEmpty())
            return false;
        const QString path = tables::serverTablePath(
            table.contains(u'\\') ? table : winpath::withTrailingBackslash(globals().gcDBKPath) + table);
        xbase::CreateOptions options;
        options.memo = tables::memoFormatFor(tables::parseTableDriver(driver));
        xbase::createTable(path, tables::creatableRows(rows), options);
        return true;
    } catch (const kv::Error &error) {
        qCDebug(tables::lcTables).noquote() << "CREATEFROMDIC" << table << "failed:" << error.toString();
        return false;
    }
}

namespace tables {

QString dictionaryTableInWorkFolder(const QString &name)
{
    const QString file = name + QStringLiteral(".DBF");
    const QString path = winpath::withTrailingBackslash(globals().gcDBKPath) + file;
    if (!winpath::Environment::instance().exists(path) && !CREATEFROMDIC(file))
        qCDebug(lcTables).noquote() << "table" << path << "not created from the dictionary";
    return path;
}

} // namespace tables
