#include "platform/automation/dbusnames.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace kv {

namespace {

QString element(const QString &progId)
{
    if (!isValidProgId(progId))
        return {};
    QString text = progId.toLower();
    text.replace(u'.', u'_');
    return text;
}

// One Exec argument in single quotes; the bus reads the line as a shell would
// split it, without running a shell.
QString quoted(const QString &argument)
{
    QString text = argument;
    text.replace(QStringLiteral("'"), QStringLiteral("'\\''"));
    return u'\'' + text + u'\'';
}

struct FaultName
{
    AutomationFault fault;
    const char *name;
};

constexpr FaultName kFaultNames[] = {
    {AutomationFault::ArgumentType, "ArgumentType"},   {AutomationFault::NoMember, "NoMember"},
    {AutomationFault::NotRegistered, "NotRegistered"}, {AutomationFault::NotRunning, "NotRunning"},
    {AutomationFault::CreateFailed, "CreateFailed"},   {AutomationFault::ArgumentCount, "ArgumentCount"},
    {AutomationFault::NoObject, "NoObject"},           {AutomationFault::Disconnected, "Disconnected"},
    {AutomationFault::Busy, "Busy"},                   {AutomationFault::Exception, "Exception"},
    {AutomationFault::NotFound, "NotFound"},           {AutomationFault::Transport, "Transport"},
};

QString errorPrefix()
{
    return kDBusInterface + QStringLiteral(".Error.");
}

} // namespace

QString dbusErrorName(AutomationFault fault)
{
    for (const FaultName &entry : kFaultNames) {
        if (entry.fault == fault)
            return errorPrefix() + QLatin1String(entry.name);
    }
    return errorPrefix() + QStringLiteral("Exception");
}

std::optional<AutomationFault> faultOfDBusError(const QString &errorName)
{
    for (const FaultName &entry : kFaultNames) {
        if (errorName == errorPrefix() + QLatin1String(entry.name))
            return entry.fault;
    }
    return std::nullopt;
}

bool isValidProgId(const QString &progId)
{
    // The loop keeps to ASCII, so isLetter() here means a to z.
    if (progId.isEmpty() || progId.size() > 200 || !progId.front().isLetter())
        return false;
    for (const QChar ch : progId) {
        const char16_t c = ch.unicode();
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.';
        if (!allowed)
            return false;
    }
    return true;
}

QString dbusServiceName(const QString &progId)
{
    const QString name = element(progId);
    return name.isEmpty() ? QString() : kDBusInterface + u'.' + name;
}

QString dbusProgIdPath(const QString &progId)
{
    const QString name = element(progId);
    return name.isEmpty() ? QString() : kDBusRootPath + QStringLiteral("/progid/") + name;
}

QString dbusActivationFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/dbus-1/services");
}

QString activationFilePath(const QString &progId, const QString &folder)
{
    return folder + u'/' + dbusServiceName(progId) + QStringLiteral(".service");
}

bool writeActivationFile(const QString &progId, const QStringList &command, QString *error, const QString &folder)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QString service = dbusServiceName(progId);
    if (service.isEmpty())
        return fail(QStringLiteral("Die ProgID \"%1\" hat keine gültige Form.").arg(progId));
    if (command.isEmpty())
        return fail(QStringLiteral("Kein Programm für %1 angegeben.").arg(progId));
    for (const QString &argument : command) {
        if (argument.contains(u'\n') || argument.contains(u'\r'))
            return fail(QStringLiteral("Ein Zeilenumbruch im Startbefehl ist nicht erlaubt."));
    }
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(folder));
    QStringList exec;
    for (const QString &argument : command)
        exec.append(quoted(argument));
    const QString text = QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n").arg(service, exec.join(u' '));
    QSaveFile file(activationFilePath(progId, folder));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return fail(QStringLiteral("%1 kann nicht geschrieben werden.").arg(file.fileName()));
    return true;
}

bool removeActivationFile(const QString &progId, const QString &folder)
{
    if (dbusServiceName(progId).isEmpty())
        return true;
    const QString path = activationFilePath(progId, folder);
    return !QFile::exists(path) || QFile::remove(path);
}

} // namespace kv
