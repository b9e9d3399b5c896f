#include "catalogue/profiles/profilefiles.h"

#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/currentprofile.h"
#include "catalogue/services/dbobjprof.h"

#include "tables/chkindexfromdic.h"
#include "tables/createfromdic.h"
#include "tables/server/dbautoinc.h"
#include "tables/server/myserver.h"
#include "tables/server/serveropen.h"
#include "tables/writetablecopy.h"

#include "settings/logging.h"

#include "platform/clock/clock.h"
#include "platform/winpath/winpath.h"

namespace catalogue {

namespace {

const QString kProfileTable = QStringLiteral("OBJPROF");
const QString kTemplate = QStringLiteral("ZANT");
constexpr qint64 kLockWaitMs = 10'000;

bool isFile(const QString &path)
{
    return winpath::Environment::instance().isFile(path);
}

// The index file beside a table path.
QString indexOf(const QString &tablePath)
{
    return tablePath.left(tablePath.size() - 4) + QStringLiteral(".CDX");
}

} // namespace

void logFileMade(const QString &text)
{
    LOGGING(text);
    qCDebug(lcCatalogue).noquote() << text;
}

void makeMissingProfileTable()
{
    const QString path = tables::serverTablePath(kProfileTable);
    if (!isFile(path)) {
        if (!CREATEFROMDIC(path)) {
            qCDebug(lcCatalogue).noquote() << "the profile table" << path << "could not be made";
            return;
        }
        logFileMade(QStringLiteral("Objektprofile: %1 angelegt").arg(path));
    }
    xbase::Table table;
    tables::openServerTable(table, path, true, false, tables::TableDriver::Cdx, {});
    if (DBOBJPROF::locate(table, kStandardProfile))
        return;
    // Under the file lock, so that of several workstations one adds it.
    if (!table.lockFileWaiting(kv::Clock::instance().nowMs() + kLockWaitMs)) {
        qCDebug(lcCatalogue) << "the profile table is locked: \"Standard\" is added later";
        return;
    }
    if (!DBOBJPROF::locate(table, kStandardProfile)) {
        const int number = NewID(QStringLiteral("OBJPROF"));
        const QString designationTable = QStringLiteral("ZANT%1").arg(number, 4, 10, QLatin1Char('0'));
        table.append();
        table.setValue(u"NR", double(number));
        table.setValue(u"PNAME", kStandardProfile);
        table.setValue(u"INFO", QStringLiteral("Standardprofil"));
        table.setValue(u"DATEI", designationTable);
        table.commit();
        logFileMade(QStringLiteral("Objektprofile: Profil %1 mit der Tabelle %2 angelegt").arg(kStandardProfile, designationTable));
    }
    table.unlock();
}

void makeMissingTemplate()
{
    const QString path = tables::serverTablePath(kTemplate);
    if (!isFile(path)) {
        if (!CREATEFROMDIC(path)) {
            qCDebug(lcCatalogue).noquote() << "the template" << path << "could not be made";
            return;
        }
        logFileMade(QStringLiteral("Objektverwaltung: leere Vorlage %1 angelegt").arg(path));
    }
    if (isFile(indexOf(path)))
        return;
    xbase::Table table;
    tables::openServerTable(table, path, true, false, tables::TableDriver::Cdx, {});
    if (CHKINDEXFROMDIC(table, kTemplate))
        logFileMade(QStringLiteral("Objektverwaltung: Sortierungen von %1 angelegt").arg(path));
}

void makeMissingDesignationTable(const QString &designationTable)
{
    const QString path = tables::serverTablePath(designationTable);
    if (isFile(path))
        return;
    makeMissingTemplate();
    MyServer source(kTemplate, true, true);
    QString why;
    if (tables::writeTableCopy(source, path, std::nullopt, &why))
        logFileMade(QStringLiteral("Objektverwaltung: %1 als Kopie der Vorlage angelegt").arg(path));
    else
        qCDebug(lcCatalogue).noquote() << "the profile table" << path << "was not made:" << why;
}

} // namespace catalogue
