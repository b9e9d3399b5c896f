#include "acad/acadtrace.h"

namespace acad {

Q_LOGGING_CATEGORY(lcAcad, "korvanel.acad")

} // namespace acad
