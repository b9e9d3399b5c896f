#include "frame/start/serverregistration.h"

#include "frame/start/clsid_kor2000.h"
#include "frame/start/serveridentity.h"

#include "gui/debug.h"

#include "platform/error/error.h"
#include "platform/registry/registry.h"
#include "platform/text/lettercase.h"

namespace frame {

namespace {

bool storeKey(const RegistrationKey &key)
{
    kv::Registry &registry = kv::Registry::instance();
    try {
        if (!key.value)
            return registry.createKey(kv::RegRoot::ClassesRoot, key.path);
        return registry.setValue(kv::RegRoot::ClassesRoot, key.path, QString(), *key.value);
    } catch (const kv::Error &error) {
        qCDebug(kv::lcKv).noquote() << "registration key not written:" << key.path << error.toString();
        return false;
    }
}

} // namespace

QString programFileName(const QString &programPath)
{
    const qsizetype slash = std::max(programPath.lastIndexOf(u'/'), programPath.lastIndexOf(u'\\'));
    return kv::upper(programPath.mid(slash + 1));
}

QList<RegistrationKey> serverRegistrationKeys(const QString &programPath)
{
    const QString classId = CLSID_KOR2000().text();
    const QString clsidKey = QStringLiteral("CLSID\\") + classId;
    const QString appIdKey = QStringLiteral("APPID\\") + programFileName(programPath);
    const QString startCommand = programPath + u' ' + kAutomationSwitch;
    return {
        {kServerVersionedProgId, kServerName},
        {kServerVersionedProgId + QStringLiteral("\\CLSID"), classId},
        {kServerProgId, kServerName},
        {kServerProgId + QStringLiteral("\\CLSID"), classId},
        {kServerProgId + QStringLiteral("\\CurVer"), kServerVersionedProgId},
        {clsidKey, kServerName},
        {clsidKey + QStringLiteral("\\LocalServer"), startCommand},
        {clsidKey + QStringLiteral("\\LocalServer32"), startCommand},
        {clsidKey + QStringLiteral("\\ProgID"), kServerVersionedProgId},
        {clsidKey + QStringLiteral("\\VersionIndependentProgID"), kServerProgId},
        {QStringLiteral("APPID\\") + classId, kServerName},
        {appIdKey, std::nullopt},
        {appIdKey + QStringLiteral("\\APPID"), classId},
    };
}

QStringList serverUnregistrationKeys(const QString &programPath)
{
    const QString classId = CLSID_KOR2000().text();
    const QString clsidKey = QStringLiteral("CLSID\\") + classId;
    const QString appIdKey = QStringLiteral("APPID\\") + programFileName(programPath);
    return {
        kServerVersionedProgId + QStringLiteral("\\CLSID"),
        kServerProgId + QStringLiteral("\\CLSID"),
        kServerProgId + QStringLiteral("\\CurVer"),
        kServerVersionedProgId,
        kServerProgId,
        clsidKey + QStringLiteral("\\LocalServer"),
        clsidKey + QStringLiteral("\\LocalServer32"),
        clsidKey + QStringLiteral("\\ProgID"),
        clsidKey + QStringLiteral("\\VersionIndependentProgID"),
        clsidKey,
        QStringLiteral("APPID\\") + classId,
        appIdKey + QStringLiteral("\\APPID"),
        appIdKey,
    };
}

bool writeServerRegistration(const QString &programPath, const RegistrationKeyWriter &writer)
{
    const RegistrationKeyWriter &write = writer ? writer : RegistrationKeyWriter(storeKey);
    for (const RegistrationKey &key : serverRegistrationKeys(programPath)) {
        if (!write(key))
            return false;
    }
    return true;
}

void removeServerRegistration(const QString &programPath)
{
    kv::Registry &registry = kv::Registry::instance();
    for (const QString &key : serverUnregistrationKeys(programPath)) {
        try {
            registry.deleteKey(kv::RegRoot::ClassesRoot, key);
        } catch (const kv::Error &error) {
            qCDebug(kv::lcKv).noquote() << "registration key not deleted:" << key << error.toString();
        }
    }
}

} // namespace frame
