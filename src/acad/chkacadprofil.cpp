#include "acad/chkacadprofil.h"

#include "acad/acadconnection.h"
#include "acad/acadgetprop.h"
#include "acad/acadregistry.h"
#include "acad/acadretry.h"
#include "acad/acadsetprop.h"

#include "settings/globals.h"
#include "settings/logging.h"
#include "platform/winpath/winpath.h"

namespace {

bool isProfile(const QVariant &value, const QString &profile)
{
    return value.typeId() == QMetaType::QString && value.toString() == profile;
}

} // namespace

bool CHKACADPROFIL(const QString &profile)
{
    LOGGING(QStringLiteral("Prüfe AutoCAD-Profil, Arbeitsverzeichnis: ") + globals().gcDBKPath
            + QStringLiteral(" Aktuelles Verzeichnis: ") + winpath::Environment::instance().currentDir());
    switch (acad::currentRelease()) {
    case acad::Release::R15: {
        const QString active = QStringLiteral("ActiveProfile");
        const auto profiles = [] {
            return acad::connection().OACAD.getObject(QStringLiteral("Preferences")).getObject(QStringLiteral("Profiles"));
        };
        if (!acad::hasSubKey(kv::RegRoot::CurrentUser, acad::profilesKey(acad::currentProduct()), profile))
            profiles().call(QStringLiteral("CopyProfile"), {profiles().get(active), profile});
        profiles().put(active, profile);
        const QVariant now = acad::withRetry(acad::retryStart(), QVariant(), [&] { return profiles().get(active); });
        return isProfile(now, profile);
    }
    case acad::Release::R14:
        ACADSETPROP(QStringLiteral("ACTIVEPROFILE"), profile);
        return isProfile(ACADGETPROP(QStringLiteral("ACTIVEPROFILE")), profile);
    case acad::Release::Other:
        break;
    }
    return false;
}
