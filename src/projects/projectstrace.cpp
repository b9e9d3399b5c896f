/*
 * Defines the trace category that the project window and its pages log to.
 */
#include "projects/projectstrace.h"

namespace projects {

Q_LOGGING_CATEGORY(lcProjects, "korvanel.projects")

} // namespace projects
