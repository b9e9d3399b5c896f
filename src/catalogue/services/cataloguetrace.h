#pragma once

#include <QLoggingCategory>

namespace catalogue {

// The trace of the designation catalogue and its services.
Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)

} // namespace catalogue
