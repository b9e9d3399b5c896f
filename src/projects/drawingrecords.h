#pragma once

#include "platform/winpath/winpath.h"

#include <QList>
#include <QVariant>

class dbZeichn;

namespace xbase {
class Table;
}

namespace projects {

// Brings a project's drawing records up to the files of its drawings folder,
// in listing order: a file whose date has no dated record gets one (P_NR,
// Z_NAME as listed, D_BEARB the file's date, T_BEARB its time), a name without
// a header record gets that (D_BEARB empty). Records are only ever added.
// Several workstations refresh the one table: a missing record is added
// under the table's file lock after a second look, so that two refreshes
// never add it twice. A file lock not had within two seconds leaves that
// file's records to the next refresh. Searches the controlling order, which
// must see every record (no scopes); table errors have passed the error
// handler and are thrown on. The number of records added.
int appendMissingDrawingRecords(dbZeichn &records, double projectNumber, const QList<winpath::DirEntry> &files);

// The state a refresh of the drawing records works in, for its lifetime: the
// notifications of both servers suspended and their bulk mode on, the drawing
// server's scopes lifted so that a search sees every record. All of it is
// given back when the scope ends, on every way out; restoreScopes() gives the
// scopes back early, for the change list read before the end. A server that
// holds changes not yet saved (the information page's, waiting for its
// question) stays out of bulk mode, whose end would write them.
class DrawingRefreshScope
{
public:
    DrawingRefreshScope(xbase::Table &projectServer, xbase::Table &recordServer);
    ~DrawingRefreshScope();
    DrawingRefreshScope(const DrawingRefreshScope &) = delete;
    DrawingRefreshScope &operator=(const DrawingRefreshScope &) = delete;

    // Puts the saved scopes back (once).
    void restoreScopes();

private:
    struct Quieted
    {
        xbase::Table *server;
        bool bulkHere; // the scope switched its bulk mode on
    };
    Quieted mProjects;
    Quieted mRecords;
    QVariant mTop;
    QVariant mBottom;
    bool mScopesBack = false;
};

} // namespace projects
