#include "tables/windows/projectrecord.h"

#include "tables/pm_db.h"

namespace {

bool holdsProject(const PM_DB &server, const QString &name)
{
    return !server.isEof() && !server.isDeleted() && server.FieldGetTrim(u"P_NAME") == name;
}

} // namespace

bool goToProjectRecord(PM_DB &server, qint64 recNo, const QString &name)
{
    server.goTo(recNo);
    if (holdsProject(server, name))
        return true;
    server.goTo(0); // no record: the end of the file
    return false;
}

bool deleteProjectRecord(PM_DB &server, qint64 recNo, const QString &name)
{
    server.goTo(recNo);
    // The lock re-reads the record, so the test sees what another process wrote.
    if (!server.lockRecord())
        return false;
    const bool deleted = holdsProject(server, name);
    if (deleted) {
        server.DeleteRecord();
        server.Commit();
    }
    server.unlock();
    return deleted;
}
