#include "frame/welcome/contentfile.h"

#include "settings/globals.h"

#include "platform/winpath/winpath.h"

namespace frame {

QString workFolderFile(const QString &name)
{
    const QString path = winpath::withTrailingBackslash(globals().workFolder) + name;
    return winpath::Environment::instance().tryResolve(path).value_or(QString());
}

} // namespace frame
