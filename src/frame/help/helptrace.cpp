#include "frame/help/helptrace.h"

namespace frame {

Q_LOGGING_CATEGORY(lcHelp, "korvanel.help")

} // namespace frame
