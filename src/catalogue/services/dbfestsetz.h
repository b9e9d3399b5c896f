#pragma once

#include "xbase/table.h"

#include <QString>

// The server of a designation table of the catalogue: opened with the DBF/CDX
// driver and its orders in its own index file, "CODE_NR" on UPPER(CODE_NR)
// and, when the table has the field ALT_CODE, "alt_code" on upper(ALT_CODE);
// missing orders are built, and "CODE_NR" controls, on the first record.
// Without a table to open, or when its file is missing, the server stays
// closed (Used is false).
class dbFestsetz : public xbase::Table
{
    Q_OBJECT

public:
    // The current profile's designation table, shared.
    explicit dbFestsetz(QObject *parent = nullptr);

    // A profile's designation table as GetCurrentProfile(TRUE) names it (a
    // bare name in the work folder or a path), shared or exclusive.
    dbFestsetz(const QString &profile, bool shared, QObject *parent = nullptr);

    // A table is open.
    bool Used() const { return isOpen(); }

    // Closes the table; pending changes are written first.
    void Close() { close(); }
};

// The server the object-management window edits: the current profile's
// designation table, shared, on the order "CODE_NR".
class DBOBJVERW : public dbFestsetz
{
    Q_OBJECT

public:
    explicit DBOBJVERW(QObject *parent = nullptr);
};
