#include "cadsim/installation.h"

#include "platform/error/recover.h"
#include "platform/registry/registry.h"
#include "platform/text/lettercase.h"

namespace cadsim {

using kv::RegRoot;

namespace {

const QString kProductKey = QStringLiteral("ACAD-1:407");
const QString kProgramFolder = QStringLiteral("C:\\Programme\\AutoCAD Map\\");

} // namespace

Installation::Installation(kv::Registry &registry, Release release)
    : mRegistry(registry)
    , mRelease(release)
{
}

void Installation::write()
{
    kv::recover([&] { writeKeys(); });
}

void Installation::writeKeys()
{
    const bool r15 = mRelease == Release::R15;
    mRegistry.setValue(RegRoot::LocalMachine, kRootKey, QStringLiteral("CurVer"), releaseKey());
    mRegistry.setValue(RegRoot::LocalMachine, releasePath(), QStringLiteral("CurVer"), kProductKey);
    const QString product = releasePath() + u'\\' + kProductKey;
    mRegistry.setValue(RegRoot::LocalMachine, product, QStringLiteral("ProductName"), productName());
    mRegistry.setValue(RegRoot::LocalMachine, product, QStringLiteral("Release"),
                       r15 ? QStringLiteral("15.0.57") : QStringLiteral("14.0.1"));
    if (!hasProfile(kDefaultProfile)) {
        setProfileValue(kDefaultProfile, kSupportPathValue,
                        kProgramFolder + QStringLiteral("support;") + kProgramFolder + QStringLiteral("fonts;")
                            + kProgramFolder + QStringLiteral("help"));
        setProfileValue(kDefaultProfile, kPlotStyleValue, kProgramFolder + QStringLiteral("plot styles"));
        setProfileValue(kDefaultProfile, kTemplateValue, kProgramFolder + QStringLiteral("template"));
    }
    if (!mRegistry.value(RegRoot::CurrentUser, profilesPath(), QString()).isValid())
        setStartProfile(kDefaultProfile);
}

void Installation::remove()
{
    kv::recover([&] {
        mRegistry.deleteTree(RegRoot::LocalMachine, releasePath());
        const QString current = mRegistry.value(RegRoot::LocalMachine, kRootKey, QStringLiteral("CurVer")).toString();
        if (kv::equalsNoCase(current, releaseKey()))
            mRegistry.deleteValue(RegRoot::LocalMachine, kRootKey, QStringLiteral("CurVer"));
    });
}

bool Installation::isPresent() const
{
    return kv::resultOr(false, [&] { return mRegistry.hasKey(RegRoot::LocalMachine, releasePath() + u'\\' + productKey()); });
}

QString Installation::releaseKey() const
{
    return mRelease == Release::R15 ? QStringLiteral("R15.0") : QStringLiteral("R14.0");
}

QString Installation::productKey() const
{
    const QString current = kv::resultOr(QString(), [&] {
        return mRegistry.value(RegRoot::LocalMachine, releasePath(), QStringLiteral("CurVer")).toString();
    });
    return current.isEmpty() ? kProductKey : current;
}

QString Installation::productName() const
{
    return mRelease == Release::R15 ? QStringLiteral("AutoCAD Map 2000") : QStringLiteral("AutoCAD Map R3");
}

QStringList Installation::profiles() const
{
    return kv::resultOr(QStringList(), [&] { return mRegistry.subKeys(RegRoot::CurrentUser, profilesPath()); });
}

bool Installation::hasProfile(const QString &name) const
{
    return !name.isEmpty()
           && kv::resultOr(false, [&] { return mRegistry.hasKey(RegRoot::CurrentUser, profilesPath() + u'\\' + name); });
}

QString Installation::startProfile() const
{
    const QString name = kv::resultOr(QString(), [&] {
        return mRegistry.value(RegRoot::CurrentUser, profilesPath(), QString()).toString();
    });
    return hasProfile(name) ? name : kDefaultProfile;
}

void Installation::setStartProfile(const QString &name)
{
    kv::recover([&] { mRegistry.setValue(RegRoot::CurrentUser, profilesPath(), QString(), name); });
}

void Installation::copyProfile(const QString &from, const QString &to)
{
    kv::recover([&] { copyTree(profilesPath() + u'\\' + from, profilesPath() + u'\\' + to); });
}

QString Installation::profileValue(const QString &profile, const QString &name) const
{
    return kv::resultOr(QString(), [&] {
        return mRegistry.value(RegRoot::CurrentUser, profilesPath() + u'\\' + profile + QStringLiteral("\\General"), name)
            .toString();
    });
}

void Installation::setProfileValue(const QString &profile, const QString &name, const QString &value)
{
    kv::recover([&] {
        mRegistry.setValue(RegRoot::CurrentUser, profilesPath() + u'\\' + profile + QStringLiteral("\\General"), name,
                           value);
    });
}

QString Installation::releasePath() const
{
    return kRootKey + u'\\' + releaseKey();
}

QString Installation::profilesPath() const
{
    return releasePath() + u'\\' + productKey() + QStringLiteral("\\Profiles");
}

void Installation::copyTree(const QString &from, const QString &to)
{
    mRegistry.createKey(RegRoot::CurrentUser, to);
    for (const QString &name : mRegistry.valueNames(RegRoot::CurrentUser, from))
        mRegistry.setValue(RegRoot::CurrentUser, to, name, mRegistry.value(RegRoot::CurrentUser, from, name));
    for (const QString &sub : mRegistry.subKeys(RegRoot::CurrentUser, from))
        copyTree(from + u'\\' + sub, to + u'\\' + sub);
}

} // namespace cadsim
