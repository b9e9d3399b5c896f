#pragma once

#include "xbase/table.h"

// The server of the current object profile's designation table, as the
// catalogue names it: opened shared with the DBF/CDX driver and its orders in
// its own index file, "CODE_NR" on UPPER(CODE_NR) and, when the table has the
// field ALT_CODE, "alt_code" on upper(ALT_CODE); missing orders are built, and
// "CODE_NR" controls. Without a current table, or when its file is missing, the
// server stays closed (Used is false).
class dbFestsetz : public xbase::Table
{
    Q_OBJECT

public:
    // Opens the current profile's designation table.
    explicit dbFestsetz(QObject *parent = nullptr);

    // A table is open.
    bool Used() const { return isOpen(); }

    // Closes the table; pending changes are written first.
    void Close() { close(); }
};
