/*
 * Runs the pending object-profile merge at start when the work folder holds UPDATE.INI, and uses
 * that file as the marker of work still to do. The file is removed only after a complete merge, so
 * an incomplete or failed merge is tried again on the next start.
 */
#include "catalogue/services/chkupdateobjektdbs.h"

#include "catalogue/services/catalogueservices.h"
#include "catalogue/services/cataloguetrace.h"

#include "settings/globals.h"
#include "settings/logging.h"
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
        const catalogue::ProfileMerge merge = catalogue::catalogueServices().updateObjectProfiles();
        if (!merge.ran) {
            qCDebug(catalogue::lcCatalogue).noquote() << marker << "stays until the profiles can be merged";
            return;
        }
        // Only a changed table structure writes the index reorganisation for the work folder.
        if (merge.structureChanged)
            tables::writeIndexReorganisation(workFolder);
        if (merge.complete)
            QFile::remove(winpath::resolve(marker));
        else
            LOGGING(QStringLiteral("Objektprofile aktualisieren: nicht alles ließ sich abgleichen; %1 bleibt, der "
                                   "nächste Start holt es nach")
                        .arg(marker));
    } catch (const kv::Error &error) {
        // Any kv::Error is only traced, and the marker stays in place.
        qCDebug(catalogue::lcCatalogue).noquote() << "profile update not done:" << error.toString();
    }
}
