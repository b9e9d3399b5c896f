#include "catalogue/services/chkupdateobjektdbs.h"

#include "catalogue/services/catalogueservices.h"
#include "catalogue/services/cataloguetrace.h"

#include "frame/settings/globals.h"
#include "tables/server/reorglist.h"

#include "platform/error/error.h"
#include "platform/winpath/winpath.h"

#include <QFile>

void CHKUPDATEOBJEKTDBS()
{
    const QString workFolder = globals().gcDBKPath;
    const winpath::Environment &environment = winpath::Environment::instance();
    const QString marker = workFolder + QStringLiteral("UPDATE.INI");
    try {
        if (!environment.isFile(marker))
            return;
        if (!catalogue::catalogueServices().updateObjectProfiles()) {
            qCDebug(catalogue::lcCatalogue).noquote() << marker << "stays until the profiles can be merged";
            return;
        }
        QFile::remove(winpath::resolve(marker));
        tables::writeIndexReorganisation(workFolder);
    } catch (const kv::Error &error) {
        qCDebug(catalogue::lcCatalogue).noquote() << "profile update not done:" << error.toString();
    }
}
