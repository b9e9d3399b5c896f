#include "app/programoptions.h"

namespace app {

namespace {

// "--name=value" or "--name value": the value, and the number of arguments used.
bool takeValue(const QStringList &arguments, qsizetype &i, const QString &name, QString &value)
{
    const QString &argument = arguments[i];
    const QString prefix = QStringLiteral("--") + name;
    if (argument.startsWith(prefix + u'=')) {
        value = argument.mid(prefix.size() + 1);
        return true;
    }
    if (argument == prefix && i + 1 < arguments.size()) {
        value = arguments[++i];
        return true;
    }
    return false;
}

} // namespace

ProgramOptions ProgramOptions::parse(const QStringList &arguments)
{
    ProgramOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        QString value;
        if (!argument.startsWith(QStringLiteral("--"))) {
            options.passOn.append(argument);
        } else if (takeValue(arguments, i, QStringLiteral("prefix"), value)) {
            options.prefix = value;
        } else if (takeValue(arguments, i, QStringLiteral("work-folder"), value)) {
            options.workFolder = value;
            options.given.append(QStringLiteral("--work-folder=") + value);
        } else if (takeValue(arguments, i, QStringLiteral("cad-release"), value)) {
            if (value != u"14" && value != u"15") {
                options.error = QStringLiteral("Unbekanntes Release des CAD-Systems: %1 (14 oder 15)").arg(value);
                return options;
            }
            options.cadRelease = value == u"14" ? cadsim::Release::R14 : cadsim::Release::R15;
            options.given.append(QStringLiteral("--cad-release=") + value);
        } else if (argument == u"--cad-window") {
            options.cadWindow = true;
            options.given.append(argument);
        } else if (argument == u"--cad-not-installed") {
            options.cadInstalled = false;
            options.given.append(argument);
        } else if (argument == u"--help") {
            options.help = true;
        } else {
            options.error = QStringLiteral("Unbekannte Option oder fehlender Wert: %1").arg(argument);
            return options;
        }
    }
    return options;
}

QString ProgramOptions::usage()
{
    return QStringLiteral(
        "Aufruf: korvanel [Optionen] [/REGISTER | /UNREGISTER | /REGSERVER | /UNREGSERVER]\n"
        "  --prefix=<Ordner>        Präfix-Ordner (Vorgabe: $KORVANEL_PREFIX oder ~/.local/share/korvanel)\n"
        "  --work-folder=<C:\\...>   Arbeitsverzeichnis in Windows-Form (Vorgabe: C:\\ZONARA\\DBK\\)\n"
        "  --cad-window             zeigt das Protokollfenster des simulierten CAD-Systems\n"
        "  --cad-release=14|15      Release des simulierten CAD-Systems (Vorgabe: 15)\n"
        "  --cad-not-installed      das simulierte CAD-System ist nicht installiert\n"
        "  --help                   zeigt diese Liste\n");
}

} // namespace app
