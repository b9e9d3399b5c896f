#include "xbase/tablepath.h"

#include "platform/winpath/winpath.h"

namespace xbase {

QString tablePath(const QString &path)
{
    QString full = winpath::Environment::instance().absolute(path);
    if (!winpath::fileName(full).contains(u'.'))
        full += QStringLiteral(".DBF");
    return full;
}

} // namespace xbase
