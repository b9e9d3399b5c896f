#pragma once

#include <QString>
#include <QVariant>

namespace xbase {
class Table;
}

namespace catalogue {

// Puts a value from another designation table into a field of the current
// record as the field takes it: as it is where its type fits, else through
// its text form (fittingValue). A value that does not fit even so leaves the
// field as it is and goes to the activity log, naming the field and where
// (a profile or table), so that one foreign value never stops a merge.
void putFittingValue(xbase::Table &table, int pos, const QVariant &value, const QString &where);

} // namespace catalogue
