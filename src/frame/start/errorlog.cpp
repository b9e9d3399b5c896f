#include "frame/start/errorlog.h"

#include "gui/debug.h"
#include "gui/kv_logfile.h"
#include "settings/globals.h"

#include "platform/winpath/winpath.h"

namespace frame {

bool writeErrorLog(const QString &text)
{
    // The work folder is known before INITGLOBALS and after DESTROYGLOBALS too.
    const Globals &g = globals();
    const QString folder = g.gcDBKPath.isEmpty() ? g.workFolder : g.gcDBKPath;
    KV_LogFile log(winpath::join(winpath::withTrailingBackslash(folder), u"FRMERROR.LOG"), true);
    if (!log.IsOpen()) {
        qCWarning(kv::lcKv).noquote() << "FRMERROR.LOG not written:" << text;
        return false;
    }
    log.WriteDateTime(text);
    log.Close();
    return true;
}

} // namespace frame
