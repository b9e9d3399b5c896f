#include "platform/zip/zipfolder.h"

#include "platform/winpath/winpath.h"

namespace kv {

ZipFolder::ZipFolder(const QString &parentFolder)
{
    const winpath::Environment &environment = winpath::Environment::instance();
    const std::optional<QString> parent = environment.tryResolve(parentFolder);
    if (!parent)
        return;
    // mkdtemp: a name nobody had, readable by its owner only.
    mDir = std::make_unique<QTemporaryDir>(*parent + QStringLiteral("/~zip-XXXXXX"));
    const QString windows = mDir->isValid() ? environment.toWindows(mDir->path()) : QString();
    if (!windows.isEmpty())
        mPath = winpath::withTrailingBackslash(windows);
}

} // namespace kv
