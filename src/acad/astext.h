#pragma once

#include <QString>
#include <QVariant>

namespace acad {

// A bridge result as text, for callers that read text from the CAD system:
// raises (kv::raise) when the call gave up, that is for the logical false of
// ACADGETVAR and for no value; any other value as its text.
QString asText(const QVariant &value);

} // namespace acad
