#include "platform/ui/uilog.h"

namespace kv {

Q_LOGGING_CATEGORY(lcUi, "kv.ui")

} // namespace kv
