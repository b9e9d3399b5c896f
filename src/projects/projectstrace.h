#pragma once

#include <QLoggingCategory>

namespace projects {

// The trace of the project window and its pages.
Q_DECLARE_LOGGING_CATEGORY(lcProjects)

} // namespace projects
