#include "xbase/fielddef.h"

namespace xbase {

bool FieldDef::isMemo() const
{
    switch (type) {
    case 'M':
    case 'G':
    case 'P':
    case 'W':
        return length == 10 || length == 4;
    case 'B':
        return length == 10; // a B of width 8 is a Visual FoxPro double
    default:
        return false;
    }
}

} // namespace xbase
