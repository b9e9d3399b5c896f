#include "frame/start/standarderrorhandler.h"

#include "frame/start/errorlog.h"

#include "platform/ui/uiservices.h"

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

QString standardErrorText(const kv::Error &error)
{
    QStringList lines{error.description(), QString(),
                      QStringLiteral("Subsystem: ") + error.subSystem(),
                      QStringLiteral("Fehlercode: %1").arg(error.genCode())};
    if (error.subCode() != 0)
        lines.last() += QStringLiteral(" (Untercode %1)").arg(error.subCode());
    if (!error.fileName().isEmpty() && !error.description().contains(error.fileName()))
        lines << QStringLiteral("Datei: ") + error.fileName();
    return lines.join(QStringLiteral("\r\n"));
}

void standardErrorHandler(const kv::Error &error)
{
    writeErrorLog(standardErrorLine(error));
    kv::ui().messages->show(
        {.text = standardErrorText(error), .caption = QStringLiteral("Fehler"), .icon = kv::MessageIcon::Error});
}

} // namespace frame
