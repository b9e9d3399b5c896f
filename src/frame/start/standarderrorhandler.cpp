#include "frame/start/standarderrorhandler.h"

#include "frame/kv/debug.h"
#include "frame/kv/kv_logfile.h"
#include "frame/settings/globals.h"

#include "platform/winpath/winpath.h"

#include <QStringList>

namespace frame {

namespace {

// One line per error: line breaks and tabs inside a field become blanks.
QString field(const QString &text)
{
    return text.simplified();
}

} // namespace

QString standardErrorLine(const kv::Error &error)
{
    QStringList args;
    for (const QVariant &arg : error.args())
        args.append(field(arg.toString()));
    return QStringLiteral("Fehler %1/%2 (Untercode %3): %4 | Datei: %5 | Argumente: %6 | Aufruf: %7")
        .arg(field(error.subSystem()))
        .arg(error.genCode())
        .arg(error.subCode())
        .arg(field(error.description()), field(error.fileName()), args.join(QStringLiteral(", ")),
             field(error.callSite()));
}

void standardErrorHandler(const kv::Error &error)
{
    // The work folder is known before INITGLOBALS and after DESTROYGLOBALS too.
    const Globals &g = globals();
    const QString folder = g.gcDBKPath.isEmpty() ? g.workFolder : g.gcDBKPath;
    KV_LogFile log(winpath::join(winpath::withTrailingBackslash(folder), u"FRMERROR.LOG"), true);
    if (!log.IsOpen()) {
        qCWarning(kv::lcKv).noquote() << "FRMERROR.LOG not written:" << error.toString();
        return;
    }
    log.WriteDateTime(standardErrorLine(error));
    log.Close();
}

} // namespace frame
