#pragma once

#include <QString>

#include <functional>

namespace catalogue {

// Carries the designations of one profile's table into another's (both by
// their DATEI, in the work folder, opened shared in fast mode without
// notifications). Each source record in table order is looked up by its key
// (trimmed, upper case, whole) in the target: a missing designation is
// appended, an existing one is overwritten only when takeUserChanges is set
// and the source record's USERMOD is true. Written records take every field
// the target shares with the source, CODE_NR, ALT_CODE and USERMOD
// included; a value that does not fit its field is converted or left as it
// is (putFittingValue). No target record is ever deleted. After each source
// record, progress gets i * 100 / the source's record count, cut. Raises the
// table layer's error (which its handler has seen) when a table cannot be
// opened or written.
void joinProfiles(const QString &sourceTable, const QString &targetTable, bool takeUserChanges,
                  const std::function<void(int percent)> &progress);

} // namespace catalogue
