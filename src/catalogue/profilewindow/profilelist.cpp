/*
 * Lists profiles by name: sortedProfiles reads every PNAME and DATEI trimmed, puts the table back
 * on its record, then sorts stably in the traditional collation.
 */
#include "catalogue/profilewindow/profilelist.h"

#include "xbase/table.h"

#include "platform/text/collation.h"

#include <algorithm>

namespace catalogue {

QList<ProfileEntry> sortedProfiles(xbase::Table &profiles)
{
    const qint64 record = profiles.recNo();
    QList<ProfileEntry> entries;
    for (profiles.goTop(); !profiles.isEof(); profiles.skip(1))
        entries.append({profiles.valueTrimmed(u"PNAME").toString(), profiles.valueTrimmed(u"DATEI").toString()});
    // The walk leaves the table at end of file; the former record is restored only when it still
    // lies within the record count.
    if (record <= profiles.recCount())
        profiles.goTo(record);
    const kv::Collation &collation = kv::Collation::traditional();
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const ProfileEntry &a, const ProfileEntry &b) { return collation.compare(a.name, b.name) < 0; });
    return entries;
}

} // namespace catalogue
