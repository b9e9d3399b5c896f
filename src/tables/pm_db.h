#pragma once

#include "tables/pm_db_frm.h"

// The server of the project table as the project window, the explorer and the
// dialogs use it: always opened shared and writable, whatever the sharing and
// read-only arguments say.
class PM_DB : public PM_DB_FRM
{
    Q_OBJECT

public:
    // Opens the project table (empty file: PROJEKTE.DBF of the current folder)
    // shared and writable with the driver (empty: "DBFCDX").
    explicit PM_DB(const QString &file = {}, std::optional<bool> shared = {}, std::optional<bool> readOnly = {},
                   const QString &driver = {}, QObject *parent = nullptr);
};
