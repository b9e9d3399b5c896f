#include "catalogue/services/chkupdateobjektdbs.h"

#include "catalogue/services/catalogueservices.h"
#include "catalogue/services/cataloguetrace.h"

#include "frame/settings/globals.h"

#include "platform/error/error.h"
#include "platform/winpath/winpath.h"

#include <QFile>
#include <QSaveFile>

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
        QSaveFile reorg(winpath::resolve(workFolder + QStringLiteral("REORG.TXT")));
        if (reorg.open(QIODevice::WriteOnly)) {
            reorg.write("DBK\\*.NTX\r\nDBK\\*.CDX\r\n");
            reorg.commit();
        }
    } catch (const kv::Error &error) {
        qCDebug(catalogue::lcCatalogue).noquote() << "profile update not done:" << error.toString();
    }
}
