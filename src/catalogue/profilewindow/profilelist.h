#pragma once

#include <QList>
#include <QString>

namespace xbase {
class Table;
}

namespace catalogue {

// A profile as the lists show it: its name and its designation table.
struct ProfileEntry
{
    QString name;  // PNAME, trimmed
    QString table; // DATEI, trimmed
};

// The profiles of a profile table sorted by name in the traditional
// collation (equal names in table order); the table keeps its record.
QList<ProfileEntry> sortedProfiles(xbase::Table &profiles);

} // namespace catalogue
