#pragma once

#include "tables/server/myserver.h"

#include <QString>

namespace tables {

// The server of a key-code table of the work folder (NUTZZORD.DBF,
// STADTBAU.DBF, WSLC.DBF): the codes of an outside data set (FREMD_CODE) with
// the program's key number (CODE_NR) and two texts (DESCRIPT, SPECIFY),
// ordered by UPPER(FREMD_CODE). A missing table is created empty from the
// structure dictionary; the order is built when missing.
class KeyCodeTable : public MyServer
{
    Q_OBJECT

public:
    // Goes to the record of a code: the whole code, trimmed, without regard to
    // case ("AB" does not find "ABC"). False, at the end of the file, when
    // there is none; an empty code finds nothing and stays where it is.
    bool SeekCode(const QString &code);

    // The current record's field of that name as text without blanks on
    // either side; empty when the table has no such field.
    QString fieldText(const QString &field) const;

protected:
    // Opens the table of the dictionary's name (without folder and extension)
    // in the work folder, with the run-time default sharing.
    explicit KeyCodeTable(const QString &name);
};

} // namespace tables
