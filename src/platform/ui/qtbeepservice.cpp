#include "platform/ui/qtbeepservice.h"

#include <QApplication>

namespace kv {

void QtBeepService::beep(BeepKind)
{
    QApplication::beep();
}

} // namespace kv
