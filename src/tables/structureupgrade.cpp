#include "tables/structureupgrade.h"

#include "tables/dbstructure.h"
#include "tables/getnewfields.h"
#include "tables/structurerows.h"
#include "tables/tablerebuild.h"
#include "tables/tablestrace.h"
#include "tables/valuefromtext.h"

#include "tables/server/serveropen.h"

#include "catalogue/services/wdlgupdateobjektdbs.h"

#include "gui/namedglobals.h"

#include "xbase/table.h"

#include "platform/error/errorhandler.h"
#include "platform/text/numbertext.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <QApplication>
#include <QHash>
#include <QSet>
#include <QStatusBar>

#include <memory>

namespace tables {

struct StructureUpgrade::Plan
{
    bool needed = false;                  // a dictionary field is missing or differs
    QList<xbase::FieldDef> newStructure;  // the dictionary's fields, then the table's own others
    QList<xbase::FieldDef> newFields;     // the dictionary rows the table lacks
};

namespace {

void warn(const QString &table, const QString &reason)
{
    QString text = QStringLiteral("Ich konnte die Datei %1 nicht aktualisieren!").arg(table);
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    kv::ui().messages->show(
        {.text = text, .caption = QStringLiteral("Datenprüfung"), .icon = kv::MessageIcon::Warning});
}

bool isBlank(const xbase::Table &table, int pos)
{
    if (table.field(pos).isMemo())
        return table.value(pos).toString().isEmpty();
    return table.rawValue(pos).trimmed().isEmpty();
}

// Puts the old record's value of a field into the new record; a value its new
// definition would cut, round or cannot hold refuses the upgrade.
void carry(const xbase::Table &from, int fromPos, xbase::Table &to, int toPos)
{
    if (isBlank(from, fromPos))
        return;
    const xbase::FieldDef &source = from.field(fromPos);
    const xbase::FieldDef &target = to.field(toPos);
    const auto refuse = [&] {
        throw RebuildRefusal{QStringLiteral("Der Wert des Feldes %1 in Satz %2 passt nicht in die neue Beschreibung %3 %4,%5.")
                          .arg(target.name)
                          .arg(from.recNo())
                          .arg(QChar(target.type))
                          .arg(target.length)
                          .arg(target.decimals)};
    };
    if (fieldKind(source.type) != fieldKind(target.type))
        refuse();
    QVariant value = from.value(fromPos);
    if (fieldKind(target.type) == 'C') {
        const QString text = source.isMemo() ? value.toString() : from.valueTrimmed(fromPos).toString();
        if (!target.isMemo() && text.size() > target.length)
            refuse();
        value = text;
    } else if (fieldKind(target.type) == 'N') {
        const double number = value.toDouble();
        if (kv::roundHalfAway(number, target.decimals) != number
            || kv::xbaseStr(number, target.length, target.decimals).startsWith(u'*'))
            refuse();
    }
    to.setValue(toPos, value);
}

// Every record of the old table, deleted ones too, field by field by name.
void copyRecords(xbase::Table &old, xbase::Table &fresh)
{
    QList<std::pair<int, int>> pairs;
    for (int pos = 1; pos <= fresh.fieldCount(); ++pos) {
        const int from = old.fieldPos(fresh.field(pos).name);
        if (from > 0)
            pairs.append({from, pos});
    }
    for (old.goTop(); !old.isEof(); old.skip(1)) {
        fresh.append();
        for (const auto &[from, to] : pairs)
            carry(old, from, fresh, to);
        fresh.save();
        if (old.isDeleted())
            fresh.deleteRecord();
    }
}

// The progress dialog and the shell's status bar; nothing without a GUI.
class Progress
{
public:
    Progress(int fields, qint64 records)
        : mFields(fields)
        , mRecords(records)
    {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return;
        mDialog = std::make_unique<WDLGUPDATEOBJEKTDBS>();
        mDialog->ANZAHLDATEIEN(fields);
        mDialog->ANZAHLSAETZE(int(records));
        mDialog->Show();
    }
    ~Progress()
    {
        if (mDialog)
            mDialog->EndDialog();
    }

    void field(int number, const QString &name)
    {
        mField = number;
        if (mDialog) {
            mDialog->DATEI(name);
            mDialog->UPDATEBARDATEI(number);
        }
    }

    void record(qint64 recNo)
    {
        if (mDialog) {
            mDialog->SATZ(QString::number(recNo));
            mDialog->UPDATEBARSATZ(int(recNo));
        }
        if (const QPointer<QStatusBar> bar = GetGlobalObject<QStatusBar>(QStringLiteral("OSTATUSBAR")))
            bar->showMessage(QStringLiteral("Ich aktualisiere Feld %1 von %2, Satz %3 von %4")
                                 .arg(mField, 3)
                                 .arg(mFields, 3)
                                 .arg(recNo, 6)
                                 .arg(mRecords, 6));
    }

private:
    std::unique_ptr<WDLGUPDATEOBJEKTDBS> mDialog;
    int mFields;
    qint64 mRecords;
    int mField = 0;
};

// Puts each new field's default into every record.
void fillDefaults(xbase::Table &fresh, const QList<xbase::FieldDef> &newFields, DBSTRUCTURE &dictionary,
                  const QString &dictionaryName, Progress &progress)
{
    for (int number = 1; number <= newFields.size(); ++number) {
        const QString name = matchName(newFields.at(number - 1).name);
        progress.field(number, name);
        const QString text = dictionary.GETDEFAULTVALUE(dictionaryName, name);
        if (text.isEmpty())
            continue;
        const int pos = fresh.fieldPos(name);
        const QVariant value = valueFromText(fresh.field(pos), text);
        for (fresh.goTop(); !fresh.isEof(); fresh.skip(1)) {
            progress.record(fresh.recNo());
            fresh.setValue(pos, value);
            fresh.save();
        }
        fresh.goTop();
    }
}

bool openExclusive(xbase::Table &table, const QString &path)
{
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    try {
        table.open(path, xbase::OpenOptions().setShared(false));
        return true;
    } catch (const kv::Error &error) {
        qCDebug(lcTables).noquote() << "upgrade cannot open" << path << "exclusively:" << error.toString();
        return false;
    }
}

} // namespace

StructureUpgrade::StructureUpgrade(QString file, QString driver, QString dictionaryName)
    : mFile(std::move(file))
    , mDriver(std::move(driver))
    , mDictionaryName(std::move(dictionaryName))
    , mMove(replacingMove())
{
}

StructureUpgrade::Plan StructureUpgrade::plan(const QList<xbase::FieldDef> &tableRows,
                                              const QList<xbase::FieldDef> &dictionaryRows) const
{
    QHash<QString, xbase::FieldDef> present;
    for (const xbase::FieldDef &row : tableRows)
        present.insert(matchName(row.name), row);
    Plan result;
    QSet<QString> listed;
    for (const xbase::FieldDef &row : creatableRows(dictionaryRows)) {
        const auto it = present.constFind(row.name);
        if (it == present.cend() || it->type != row.type || it->length != row.length || it->decimals != row.decimals)
            result.needed = true;
        result.newStructure.append(row);
        listed.insert(row.name);
    }
    for (const xbase::FieldDef &row : tableRows) {
        if (!listed.contains(matchName(row.name)))
            result.newStructure.append(xbase::FieldDef(matchName(row.name), row.type, row.length, row.decimals));
    }
    result.newFields = GETNEWFIELDS(dictionaryRows, tableRows);
    return result;
}

bool StructureUpgrade::run()
{
    mChanged = false;
    QString base;
    try {
        const TableDriver driver = parseTableDriver(mDriver);
        const QString path = serverTablePath(mFile);
        base = winpath::fileName(path);
        base.truncate(base.lastIndexOf(u'.'));
        const QString dictionaryName = mDictionaryName.isEmpty() ? base : mDictionaryName;

        DBSTRUCTURE dictionary;
        const QList<xbase::FieldDef> dictionaryRows = dictionary.GETSTRUCTURE(dictionaryName);
        if (dictionaryRows.isEmpty())
            return false;

        xbase::Table old;
        if (!openExclusive(old, path))
            throw RebuildRefusal{QStringLiteral("Sie wird gerade benutzt oder lässt sich nicht öffnen.")};
        const Plan plan = this->plan(old.structure(), dictionaryRows);
        if (!plan.needed)
            return true;

        const qint64 count = old.recCount();
        rebuildTable(
            old, plan.newStructure, driver,
            [&](xbase::Table &from, xbase::Table &fresh) {
                copyRecords(from, fresh);
                Progress progress(int(plan.newFields.size()), count);
                fillDefaults(fresh, plan.newFields, dictionary, dictionaryName, progress);
            },
            mMove);
        mChanged = !plan.newFields.isEmpty();
        return true;
    } catch (const RebuildRefusal &refusal) {
        if (!refusal.silent)
            warn(base, refusal.reason);
        else if (!refusal.reason.isEmpty())
            qCDebug(lcTables).noquote() << "upgrade of" << mFile << "refused:" << refusal.reason;
    } catch (const kv::Error &error) {
        qCDebug(lcTables).noquote() << "upgrade of" << mFile << "failed:" << error.toString();
    }
    return false;
}

} // namespace tables
