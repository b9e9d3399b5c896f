#include "xbase/xbasetrace.h"

namespace xbase {

Q_LOGGING_CATEGORY(lcXbase, "korvanel.xbase")

} // namespace xbase
