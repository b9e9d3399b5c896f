#pragma once

#include <QLoggingCategory>

namespace frame {

// The trace of the help viewer and the law texts.
Q_DECLARE_LOGGING_CATEGORY(lcHelp)

} // namespace frame
