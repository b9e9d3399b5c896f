#include "tables/chkprojektdb.h"

#include "tables/server/filetools.h"
#include "tables/pm_db_frm.h"
#include "tables/structurerows.h"
#include "tables/tablestrace.h"

#include "tables/server/dbautoinc.h"

#include "gui/namedglobals.h"
#include "settings/globals.h"
#include "settings/logging.h"

#include "xbase/createtable.h"
#include "xbase/dbfheader.h"
#include "xbase/hostfile.h"
#include "xbase/memofile.h"
#include "xbase/table.h"
#include "xbase/xbaseerror.h"

#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"

#include <optional>

namespace {

// The files of the register in the work folder.
struct RegisterFiles
{
    explicit RegisterFiles(const QString &folder)
        : table(folder + QStringLiteral("PROJEKTE.DBF"))
        , fpt(folder + QStringLiteral("PROJEKTE.FPT"))
        , dbt(folder + QStringLiteral("PROJEKTE.DBT"))
        , index(folder + QStringLiteral("PROJEKTE.CDX"))
        , oldTable(folder + QStringLiteral("x_PROJEKTE.DBF"))
        , oldMemo(folder + QStringLiteral("x_PROJEKTE.DBT"))
        , counter(folder + QStringLiteral("AUTOINC.DBF"))
    {
    }

    QString table, fpt, dbt, index, oldTable, oldMemo, counter;
};

std::optional<xbase::DbfHeader> headerOf(const QString &path)
{
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    try {
        xbase::HostFile file;
        if (!file.open(winpath::resolve(path), false, path))
            return std::nullopt;
        return xbase::DbfHeader::read(file);
    } catch (const kv::Error &error) {
        qCDebug(tables::lcTables).noquote() << "header of" << path << "not read:" << error.toString();
        return std::nullopt;
    }
}

bool hasField(const xbase::DbfHeader &header, const QString &name)
{
    return std::any_of(header.fields.begin(), header.fields.end(),
                       [&](const xbase::FieldDef &field) { return tables::matchName(field.name) == name; });
}

// Gives a table whose memo file is missing an empty one, and clears the memo
// references of its records, which pointed into the lost file.
void repairMissingMemo(const QString &table, const QString &memo, xbase::MemoFormat format)
{
    if (!tables::writeFile(memo, xbase::MemoFile::emptyFile(format)))
        xbase::raiseError(kv::GenCode::Create, QStringLiteral("Die Memodatei %1 lässt sich nicht anlegen.").arg(memo),
                          memo);
    xbase::Table records;
    records.open(table, xbase::OpenOptions().setShared(false));
    records.setHideDeleted(false);
    for (records.goTop(); !records.isEof(); records.skip(1)) {
        for (int pos = 1; pos <= records.fieldCount(); ++pos) {
            if (records.field(pos).isMemo() && !records.rawValue(pos).trimmed().isEmpty())
                records.setValue(pos, QString());
        }
        records.save();
    }
    records.close();
    LOGGING(QStringLiteral("Projekttabelle: die Memodatei %1 fehlte und wurde leer angelegt; "
                           "die Datensätze bleiben, ihre Memotexte fehlen")
                .arg(memo));
}

// Carries every record of the older table that is not deleted into the new one.
int convertRecords(const RegisterFiles &files, xbase::Table &projects)
{
    xbase::Table old;
    old.open(files.oldTable, xbase::OpenOptions().setShared(false));
    old.setHideDeleted(true);

    QPointer<dbAutoInc> counter = GetGlobalObject<dbAutoInc>(QStringLiteral("DBZAEHLER"));
    std::unique_ptr<dbAutoInc> ownCounter;
    if (!counter) {
        ownCounter = std::make_unique<dbAutoInc>(files.counter, true, false, QStringLiteral("DBFCDX"));
        counter = ownCounter.get();
    }

    int converted = 0;
    for (old.goTop(); !old.isEof(); old.skip(1)) {
        projects.append();
        for (int pos = 1; pos <= projects.fieldCount(); ++pos) {
            const xbase::FieldDef &field = projects.field(pos);
            if (field.name == u"P_NR") {
                projects.setValue(pos, counter->NewID(QStringLiteral("P_NR")));
                continue;
            }
            const int from = old.fieldPos(field.name == u"P_NAME" ? QStringLiteral("NAME") : field.name);
            if (from > 0 && tables::fieldKind(old.field(from).type) == tables::fieldKind(field.type))
                projects.setValue(pos, old.value(from));
        }
        projects.save();
        ++converted;
    }
    old.close();
    return converted;
}

// Puts the older pair back under its own name after a failed conversion.
void undoConversion(const RegisterFiles &files)
{
    for (const QString &path : {files.table, files.fpt, files.index})
        tables::eraseFile(path);
    tables::moveFile(files.oldTable, files.table);
    tables::moveFile(files.oldMemo, files.dbt);
    LOGGING(QStringLiteral("Projekttabelle: die Umstellung des alten Formats ist fehlgeschlagen; "
                           "die alte Tabelle bleibt unverändert"));
}

// Moves the older pair aside; true when a conversion is due.
bool moveOlderLayoutAside(const RegisterFiles &files)
{
    if (tables::isRegularFile(files.oldTable) || tables::isRegularFile(files.oldMemo)) {
        LOGGING(QStringLiteral("Projekttabelle im alten Format nicht umgestellt: %1 ist schon vorhanden")
                    .arg(files.oldTable));
        return false;
    }
    if (!tables::moveFile(files.table, files.oldTable))
        return false;
    if (tables::isRegularFile(files.dbt) && !tables::moveFile(files.dbt, files.oldMemo)) {
        tables::moveFile(files.oldTable, files.table);
        return false;
    }
    return true;
}

// Looks at a table without its FPT memo file: the older layout is moved aside
// for conversion (true), a current table gets its memo file back.
bool prepareTableWithoutFpt(const RegisterFiles &files)
{
    const std::optional<xbase::DbfHeader> header = headerOf(files.table);
    if (!header)
        return false;
    const xbase::MemoFormat memo = header->memoFormat();
    if (hasField(*header, QStringLiteral("NAME")) && !hasField(*header, QStringLiteral("P_NAME"))) {
        if (memo != xbase::MemoFormat::None && !tables::isRegularFile(files.dbt))
            repairMissingMemo(files.table, files.dbt, memo);
        return moveOlderLayoutAside(files);
    }
    if (!hasField(*header, QStringLiteral("P_NAME"))) {
        qCDebug(tables::lcTables).noquote() << files.table << "is no project table; left as it is";
        return false;
    }
    const QString memoFile = files.table.chopped(4) + tables::memoExtension(memo);
    if (memo != xbase::MemoFormat::None && !tables::isRegularFile(memoFile))
        repairMissingMemo(files.table, memoFile, memo);
    return false;
}

} // namespace

bool CHKPROJEKTDB()
{
    const RegisterFiles files(globals().gcDBKPath);
    bool convert = false;
    try {
        if (tables::isRegularFile(files.table) && !tables::isRegularFile(files.fpt))
            convert = prepareTableWithoutFpt(files);

        bool created = false;
        if (!tables::isRegularFile(files.table)) {
            // A memo or index file left without its table is kept, not
            // overwritten; the activity log says where (INITGLOBALS).
            xbase::createTable(files.table, PM_DB_FRM::structure());
            created = true;
        }
        if (created || !tables::isRegularFile(files.index)) {
            PM_DB_FRM projects(files.table, false, false, QStringLiteral("DBFCDX"));
            if (convert) {
                const int converted = convertRecords(files, projects);
                LOGGING(QStringLiteral("Projekttabelle aus dem alten Format umgestellt: %1 Projekte").arg(converted));
            }
            projects.close();
        }
    } catch (const kv::Error &error) {
        qCDebug(tables::lcTables).noquote() << "CHKPROJEKTDB:" << error.toString();
        if (convert) {
            undoConversion(files);
            return false;
        }
    }
    return tables::isRegularFile(files.table);
}
