#pragma once

#include <QLoggingCategory>

namespace acad {

// The trace of the CAD bridge: calls given up, errors passed over.
Q_DECLARE_LOGGING_CATEGORY(lcAcad)

} // namespace acad
