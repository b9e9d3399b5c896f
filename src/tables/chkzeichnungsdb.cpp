#include "tables/chkzeichnungsdb.h"

#include "tables/tablestrace.h"

#include "platform/error/error.h"

namespace tables {

namespace {

std::function<void()> &preparation()
{
    static std::function<void()> prepare;
    return prepare;
}

} // namespace

void setDrawingTablePreparation(std::function<void()> prepare)
{
    preparation() = std::move(prepare);
}

} // namespace tables

bool CHKZEICHNUNGSDB()
{
    const std::function<void()> &prepare = tables::preparation();
    if (!prepare) {
        qCDebug(tables::lcTables) << "no drawing-record table to prepare yet";
        return true;
    }
    try {
        prepare();
    } catch (const kv::Error &error) {
        qCDebug(tables::lcTables).noquote() << "CHKZEICHNUNGSDB:" << error.toString();
    }
    return true;
}
