#include "frame/welcome/contentfile.h"

#include "frame/kv/debug.h"
#include "frame/settings/globals.h"

#include "platform/error/error.h"
#include "platform/winpath/winpath.h"

namespace frame {

QString workFolderFile(const QString &name)
{
    const QString path = winpath::withTrailingBackslash(globals().workFolder) + name;
    try {
        return winpath::resolve(path);
    } catch (const kv::Error &error) {
        qCDebug(kv::lcKv).noquote() << error.toString();
        return {};
    }
}

} // namespace frame
