/*
 * Adds a project's missing dated and header drawing records, and provides a scope object that
 * quiets the project and record servers during a refresh. The append works file by file: it first
 * checks both keys without a lock, then checks again and appends under the table's file lock. The
 * scope saves the record server's scopes, suspends notifications and switches bulk mode on in its
 * constructor. Its destructor undoes all of this.
 */
#include "projects/drawingrecords.h"

#include "projects/dbzeichn.h"
#include "projects/drawingkey.h"
#include "projects/projectstrace.h"

#include "platform/clock/clock.h"
#include "platform/error/recover.h"

namespace projects {

namespace {

constexpr qint64 kLockWaitMs = 2000;

bool hasKey(dbZeichn &records, const QString &key)
{
    return records.orders().seek(key, xbase::SeekMode::Exact);
}

void appendRecord(dbZeichn &records, double projectNumber, const winpath::DirEntry &file, const QDate &date)
{
    records.Append();
    records.FieldPut(u"P_NR", projectNumber);
    records.FieldPut(u"Z_NAME", file.name);
    records.FieldPut(u"D_BEARB", date);
    records.FieldPut(u"T_BEARB", file.time.toString(QStringLiteral("hh:mm:ss")));
    records.SaveRecord();
}

} // namespace

int appendMissingDrawingRecords(dbZeichn &records, double projectNumber, const QList<winpath::DirEntry> &files)
{
    const int width = records.nameWidth();
    int added = 0;
    for (const winpath::DirEntry &file : files) {
        const QString dated = drawingKey(projectNumber, file.name, width, file.date);
        const QString header = drawingKey(projectNumber, file.name, width, QDate());
        // When both keys are already present there is nothing to add, and no lock is taken.
        if (hasKey(records, dated) && hasKey(records, header))
            continue;
        // A lock that is not obtained skips only this file, and later files still try.
        if (!records.lockFileWaiting(kv::Clock::instance().nowMs() + kLockWaitMs)) {
            qCDebug(lcProjects).noquote() << "drawing table locked: records of" << file.name << "left for later";
            continue;
        }
        try {
            // Another workstation may have added them meanwhile.
            for (const QDate &date : {file.date, QDate()}) {
                if (!hasKey(records, drawingKey(projectNumber, file.name, width, date))) {
                    appendRecord(records, projectNumber, file, date);
                    ++added;
                }
            }
        } catch (...) {
            // The lock is released before any exception leaves, and the exception then goes on
            // unchanged.
            records.unlock();
            throw;
        }
        records.unlock();
    }
    return added;
}

DrawingRefreshScope::DrawingRefreshScope(xbase::Table &projectServer, xbase::Table &recordServer)
    : mProjects{&projectServer, false}
    , mRecords{&recordServer, false}
    , mTop(recordServer.orders().scopeTop())
    , mBottom(recordServer.orders().scopeBottom())
{
    for (Quieted *quieted : {&mProjects, &mRecords}) {
        xbase::Table *server = quieted->server;
        server->suspendNotification();
        // A server already in bulk mode or holding unsaved changes is left as it is. bulkHere then
        // stays false, so the destructor does not end a bulk mode it did not start.
        quieted->bulkHere = !server->isBulkMode() && !server->isChanged();
        if (quieted->bulkHere)
            server->setBulkMode(true);
    }
    // The scopes are saved in the initialiser list before being cleared here, so restoreScopes can
    // put the old values back.
    recordServer.orders().clearScope();
}

DrawingRefreshScope::~DrawingRefreshScope()
{
    restoreScopes();
    for (Quieted *quieted : {&mProjects, &mRecords}) {
        quieted->server->resetNotification();
        if (quieted->bulkHere)
            kv::recover([&] { quieted->server->setBulkMode(false); });
    }
}

void DrawingRefreshScope::restoreScopes()
{
    // mScopesBack makes any second call, including the destructor's, do nothing, so scopes
    // restored early are not set again.
    if (mScopesBack)
        return;
    mScopesBack = true;
    xbase::OrderSet &orders = mRecords.server->orders();
    orders.setScopeTop(mTop);
    orders.setScopeBottom(mBottom);
}

} // namespace projects
