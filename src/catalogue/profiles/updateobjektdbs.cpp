#include "catalogue/profiles/updateobjektdbs.h"

#include "catalogue/profiles/designationvalue.h"

#include "catalogue/services/adiff.h"
#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/dbcodeupdate.h"
#include "catalogue/services/dbobjprof.h"
#include "catalogue/services/designationtable.h"
#include "catalogue/services/wdlgupdateobjektdbs.h"

#include "tables/server/filetools.h"
#include "tables/server/myserver.h"
#include "tables/server/serveropen.h"

#include "settings/logging.h"

#include "xbase/table.h"

#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"

#include <QApplication>

#include <memory>

namespace catalogue {

namespace {

const QString kTemplate = QStringLiteral("ZANT");
const QString kAltCodeOrder = QStringLiteral("alt_code");

void logUpdate(const QString &text)
{
    LOGGING(QStringLiteral("Objektprofile aktualisieren: ") + text);
    qCWarning(lcCatalogue).noquote() << text;
}

QString rightTrimmed(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// Pairs of field positions (from, to) of the fields both tables have by name.
QList<std::pair<int, int>> commonFields(const xbase::Table &from, const xbase::Table &to,
                                        const QList<xbase::FieldDef> &names)
{
    QList<std::pair<int, int>> pairs;
    for (const xbase::FieldDef &field : names) {
        if (field.name == field::ALT_CODE)
            continue;
        const int source = from.fieldPos(field.name);
        const int target = to.fieldPos(field.name);
        if (source > 0 && target > 0)
            pairs.append({source, target});
    }
    return pairs;
}

QString tableBase(const QString &path)
{
    QString base = winpath::fileName(path);
    base.truncate(base.lastIndexOf(u'.'));
    return base;
}

} // namespace

// The progress dialog while the merge runs; nothing without a GUI.
class UpdateProgress
{
public:
    UpdateProgress(int profiles, int records)
    {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return;
        mDialog = std::make_unique<WDLGUPDATEOBJEKTDBS>();
        mDialog->ANZAHLDATEIEN(profiles);
        mDialog->ANZAHLSAETZE(records);
    }
    ~UpdateProgress()
    {
        if (mDialog)
            mDialog->EndDialog();
    }

    void show()
    {
        if (mDialog)
            mDialog->Show();
    }

    void profile(int number, const QString &name)
    {
        if (mDialog) {
            mDialog->DATEI(name);
            mDialog->UPDATEBARDATEI(number);
        }
    }

    void record(int number, const QString &name)
    {
        if (mDialog) {
            mDialog->SATZ(name);
            mDialog->UPDATEBARSATZ(number);
        }
    }

private:
    std::unique_ptr<WDLGUPDATEOBJEKTDBS> mDialog;
};

void carryRecordsByName(xbase::Table &old, xbase::Table &fresh)
{
    const QList<std::pair<int, int>> pairs = commonFields(old, fresh, fresh.structure());
    const int altCode = fresh.fieldPos(field::ALT_CODE);
    const int oldAltCode = old.fieldPos(field::ALT_CODE);
    const QString where = old.filePath();
    for (old.goTop(); !old.isEof(); old.skip(1)) {
        fresh.append();
        for (const auto &[from, to] : pairs)
            putFittingValue(fresh, to, old.value(from), where);
        if (altCode > 0 && oldAltCode > 0)
            putFittingValue(fresh, altCode, old.value(oldAltCode), where);
        fresh.save();
        if (old.isDeleted())
            fresh.deleteRecord();
    }
}

ProfileUpdate::ProfileUpdate()
    : mMove(tables::replacingMove())
    , mCarry(carryRecordsByName)
{
}

ProfileMerge ProfileUpdate::run()
{
    mOutcome = {.ran = true, .complete = true};
    MyServer templ(kTemplate, true, true);
    mTemplateStructure = templ.structure();
    DBOBJPROF profileTable;
    QList<Profile> profiles;
    for (profileTable.goTop(); !profileTable.isEof(); profileTable.skip(1))
        profiles.append({rightTrimmed(profileTable.FieldGet(u"PNAME").toString()),
                         profileTable.FieldGetTrim(u"DATEI").trimmed()});
    profileTable.Close();

    UpdateProgress progress(int(profiles.size()), int(templ.recCount()));
    templ.SuspendNotification();
    DBCODEUPDATE codes;
    if (!profiles.isEmpty())
        progress.show();
    for (int number = 1; number <= profiles.size(); ++number) {
        const Profile &profile = profiles.at(number - 1);
        progress.profile(number, profile.name);
        // One profile that fails never keeps the others from their merge.
        kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
        try {
            merge(profile, templ, codes, progress);
        } catch (const kv::Error &error) {
            logUpdate(QStringLiteral("das Profil %1 (%2) wurde übergangen: %3")
                          .arg(profile.name, profile.table, error.description()));
            // A table that is not there yet is made from the template when its profile is used.
            if (tables::isRegularFile(tables::serverTablePath(profile.table)))
                mOutcome.complete = false;
        }
    }
    codes.close();
    templ.Close();
    const QString leftover = tables::serverTablePath(QStringLiteral("TMP.NTX"));
    if (tables::isRegularFile(leftover))
        tables::eraseFile(leftover);
    return mOutcome;
}

bool ProfileUpdate::rebuild(const QString &path, const QList<xbase::FieldDef> &structure, const Profile &profile)
{
    QString why;
    try {
        xbase::Table old;
        old.open(path, xbase::OpenOptions().setShared(false));
        tables::rebuildTable(old, structure, tables::TableDriver::Cdx, mCarry, mMove);
        return true;
    } catch (const tables::RebuildRefusal &refusal) {
        why = refusal.reason.isEmpty() ? QStringLiteral("die neuen Dateien ließen sich nicht an ihren Platz bringen")
                                       : refusal.reason;
    } catch (const kv::Error &error) {
        why = error.description();
    }
    logUpdate(QStringLiteral("die Tabelle %1 des Profils %2 wurde nicht umgebaut: %3").arg(path, profile.name, why));
    return false;
}

void ProfileUpdate::merge(const Profile &profile, MyServer &templ, DBCODEUPDATE &codes, UpdateProgress &progress)
{
    const QString path = tables::serverTablePath(profile.table);
    QList<xbase::FieldDef> ownStructure;
    {
        xbase::Table plain;
        plain.open(path, xbase::OpenOptions().setShared(true).setReadOnly());
        ownStructure = plain.structure();
    }
    const bool migrate = !std::any_of(ownStructure.cbegin(), ownStructure.cend(),
                                      [](const xbase::FieldDef &f) { return f.name == field::ALT_CODE; });

    // The template's fields the table lacks; the table's own ones stay behind them.
    const QList<xbase::FieldDef> missing = ADIFF(mTemplateStructure, ownStructure);
    QList<xbase::FieldDef> newFields;
    bool rebuilt = false;
    if (!missing.isEmpty()) {
        rebuilt = rebuild(path, mTemplateStructure + ADIFF(ownStructure, mTemplateStructure), profile);
        // A table left without the template's fields waits for the next start.
        mOutcome.structureChanged = mOutcome.structureChanged || rebuilt;
        mOutcome.complete = mOutcome.complete && rebuilt;
        if (rebuilt) {
            newFields = missing;
        } else if (migrate) {
            // Merged by CODE_NR, the new scheme's content would land on the old scheme's keys.
            logUpdate(QStringLiteral("die Tabelle %1 des Profils %2 ohne ALT_CODE bleibt unverändert").arg(path, profile.name));
            return;
        } else {
            logUpdate(QStringLiteral("die Tabelle %1 des Profils %2 wird mit ihrer bisherigen Struktur abgeglichen")
                          .arg(path, profile.name));
        }
    }

    const QString base = tableBase(path);
    const QString codeOrder = kCodeOrder.toString();
    xbase::Table table;
    tables::openServerTable(table, path, !rebuilt, false, tables::TableDriver::Cdx,
                            {{codeOrder, base, QStringLiteral("UPPER(CODE_NR)")}});
    table.suspendNotification();
    table.setBulkMode(true);
    const int altCode = table.fieldPos(field::ALT_CODE);
    if (migrate && altCode > 0) {
        table.setHideDeleted(false);
        for (table.goTop(); !table.isEof(); table.skip(1)) {
            table.setValue(altCode, table.value(field::CODE_NR));
            table.save();
        }
        table.resetHideDeleted();
    }
    table.orders().createOrder(codeOrder, base, QStringLiteral("UPPER(CODE_NR)"));
    if (altCode > 0)
        table.orders().createOrder(kAltCodeOrder, base, QStringLiteral("upper(ALT_CODE)"));
    table.orders().setOrder(codeOrder);

    const QList<std::pair<int, int>> filled = commonFields(templ, table, mTemplateStructure);
    const QList<std::pair<int, int>> added = commonFields(templ, table, newFields);
    const int userMod = table.fieldPos(field::USERMOD);
    const int edgeSide = table.fieldPos(field::RSFP1VSZ);
    const QString where = profile.name + QStringLiteral(" (") + path + u')';
    int number = 0;
    for (templ.goTop(); !templ.isEof(); templ.skip(1)) {
        progress.record(++number, templ.FieldGetTrim(field::TYPUS));
        const QString key = templ.FieldGet(field::CODE_NR).toString();
        bool found = false;
        if (!migrate) {
            found = seekKey(table, key);
        } else {
            const QString earlier = codes.Used() ? codes.earlierKey(key) : lookupKey(key);
            if (!earlier.isEmpty() && table.orders().setOrder(kAltCodeOrder))
                found = table.orders().seek(lookupKey(earlier), xbase::SeekMode::Exact);
            table.orders().setOrder(codeOrder);
        }
        bool fill = true;
        if (found) {
            // Refreshed under its lock, read afresh; a record held elsewhere waits for the next start.
            if (!table.lockRecord()) {
                skipDesignation(where, templ,
                                QStringLiteral("sein Datensatz ist an einem anderen Arbeitsplatz gesperrt"));
                continue;
            }
            fill = userMod <= 0 || !table.value(userMod).toBool();
        } else {
            table.append();
        }
        try {
            for (const auto &[from, to] : fill ? filled : added)
                putFittingValue(table, to, templ.value(from), where);
            if (edgeSide > 0 && table.value(edgeSide).toDouble() == 0)
                table.setValue(edgeSide, -1.0);
            table.save();
        } catch (const kv::Error &error) {
            table.refresh();
            skipDesignation(where, templ, error.description());
        }
        table.unlock();
    }
    table.setBulkMode(false);
    table.close();
}

void ProfileUpdate::skipDesignation(const QString &where, MyServer &templ, const QString &why)
{
    mOutcome.complete = false;
    logUpdate(QStringLiteral("das Objekt %1 (%2) im Profil %3 wurde übergangen: %4")
                  .arg(rightTrimmed(templ.FieldGet(field::CODE_NR).toString()), templ.FieldGetTrim(field::TYPUS), where,
                       why));
}

} // namespace catalogue

void UPDATEOBJEKTDBS()
{
    catalogue::ProfileUpdate().run();
}
