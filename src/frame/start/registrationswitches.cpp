#include "frame/start/registrationswitches.h"

#include "platform/text/lettercase.h"

namespace frame {

namespace {

bool given(const QStringList &upperArguments, const char16_t *name)
{
    const QString word = QString::fromUtf16(name);
    return upperArguments.contains(u'/' + word) || upperArguments.contains(u'-' + word);
}

} // namespace

RegistrationSwitches RegistrationSwitches::fromArguments(const QStringList &arguments)
{
    QStringList upperArguments;
    upperArguments.reserve(arguments.size());
    for (const QString &argument : arguments)
        upperArguments.append(kv::upper(argument.trimmed()));

    RegistrationSwitches switches;
    switches.registerWithMessage = given(upperArguments, u"REGISTER");
    switches.unregisterWithMessage = given(upperArguments, u"UNREGISTER");
    switches.registerSilently = given(upperArguments, u"REGSERVER");
    switches.unregisterSilently = given(upperArguments, u"UNREGSERVER");
    return switches;
}

bool RegistrationSwitches::any() const
{
    return registerWithMessage || unregisterWithMessage || registerSilently || unregisterSilently;
}

QString RegistrationSwitches::messageText() const
{
    // The last switch in the order of the tests decides.
    if (unregisterSilently || registerSilently)
        return {};
    if (unregisterWithMessage)
        return QStringLiteral("unregistered!");
    if (registerWithMessage)
        return QStringLiteral("registered!");
    return {};
}

} // namespace frame
