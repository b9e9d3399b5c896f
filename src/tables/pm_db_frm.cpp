#include "tables/pm_db_frm.h"

#include "tables/pm_db_frm_fields.h"

#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <array>

namespace {

const QString kDefaultName = QStringLiteral("PROJEKTE.DBF");
const QString kIndexFile = QStringLiteral("PROJEKTE");
constexpr QStringView kHelpPrefix = u"pm_db_frm_";

constexpr std::array<tables::GeneratedField, 29> kFields{{
    {u"P_NR", 'N', 8, u"P Nr"},
    {u"P_NAME", 'C', 200, u"P Name"},
    {u"INFO", 'M', 10, u"Info"},
    {u"VERZEICHN", 'C', 200, u"Verzeichn"},
    {u"T_PFAD", 'C', 200, u"T Pfad"},
    {u"K_PFAD", 'C', 200, u"K Pfad"},
    {u"Z_PFAD", 'C', 200, u"Z Pfad"},
    {u"S_PFAD", 'C', 200, u"S Pfad"},
    {u"R_PFAD", 'C', 200, u"R Pfad"},
    {u"M_PFAD", 'C', 200, u"M Pfad"},
    {u"T_EXT", 'C', 3, u"T Ext"},
    {u"K_EXT", 'C', 3, u"K Ext"},
    {u"Z_EXT", 'C', 3, u"Z Ext"},
    {u"S_EXT", 'C', 3, u"S Ext"},
    {u"R_EXT", 'C', 3, u"R Ext"},
    {u"M_EXT", 'C', 3, u"M Ext"},
    {u"FIRSTTIME", 'C', 8, u"Firsttime"},
    {u"FIRSTWRITE", 'D', 8, u"Firstwrite"},
    {u"LASTTIME", 'C', 8, u"Lasttime"},
    {u"LASTWRITE", 'D', 8, u"Lastwrite"},
    {u"ERZEUGER", 'C', 20, u"Erzeuger"},
    {u"BEARBEITER", 'C', 20, u"Bearbeiter"},
    {u"INFO_1", 'C', 30, u"Info 1"},
    {u"INFO_2", 'C', 30, u"Info 2"},
    {u"INFO_3", 'C', 30, u"Info 3"},
    {u"USER", 'C', 20, u"User"},
    {u"AKT_ZEICH", 'C', 8, u"Akt Zeich"},
    {u"LW", 'C', 2, u"Lw"},
    {u"ART", 'C', 10, u"Art"},
}};

// The orders of a project table in the index file named after it: PROJEKTE.CDX
// for the register; another table never writes into the register's index.
QList<xbase::OrderDeclaration> ordersIn(const QString &tableName)
{
    const QString indexFile = tableName.left(tableName.lastIndexOf(u'.'));
    return {{QStringLiteral("PROJEKTE"), indexFile, QStringLiteral("UPPER(P_NAME)")},
            {QStringLiteral("PROJ_NR"), indexFile, QStringLiteral("STR(P_NR,8,0)")}};
}

} // namespace

PM_DB_FRM::PM_DB_FRM(const QString &file, std::optional<bool> shared, std::optional<bool> readOnly,
                     const QString &driver, QObject *parent)
    : PM_DB_FRM(targetOf(file), shared, readOnly, driver, parent)
{
}

PM_DB_FRM::PM_DB_FRM(const Target &target, std::optional<bool> shared, std::optional<bool> readOnly,
                     const QString &driver, QObject *parent)
    : MyServer(target.folder + target.name, shared, readOnly.value_or(false),
               driver.isEmpty() ? QStringLiteral("DBFCDX") : driver, ordersIn(target.name), parent)
    , mDbfPath(target.folder)
    , mName(target.name)
{
    for (const tables::FieldDescRow &row : FIELDDESC()) {
        if (fieldPos(row.name) > 0)
            mSpecs.insert(kv::upper(row.name), row.spec);
    }
    orders().setOrder(1);
    goTop();
}

PM_DB_FRM::Target PM_DB_FRM::targetOf(const QString &file)
{
    if (file.isEmpty())
        return {QString(), kDefaultName};
    const winpath::Environment &environment = winpath::Environment::instance();
    QString path = environment.absolute(file);
    if (path.endsWith(u'\\'))
        path += kDefaultName;
    else if (!winpath::fileName(path).contains(u'.'))
        path += QStringLiteral(".DBF");
    if (kv::equalsNoCase(path, environment.absolute(kDefaultName)))
        return {QString(), kDefaultName};
    return {winpath::folderOf(path), winpath::fileName(path)};
}

QList<xbase::FieldDef> PM_DB_FRM::structure()
{
    return tables::generatedStructure(kFields);
}

QList<xbase::OrderDeclaration> PM_DB_FRM::orderList()
{
    return ordersIn(kDefaultName);
}

QList<tables::FieldDescRow> PM_DB_FRM::FIELDDESC()
{
    return tables::generatedFieldDesc(kFields, kHelpPrefix);
}

QList<tables::IndexListEntry> PM_DB_FRM::INDEXLIST()
{
    return {{kIndexFile, QString(), orderList()}};
}

const tables::FieldSpec *PM_DB_FRM::fieldSpec(QStringView name) const
{
    return mSpecs.value(kv::upper(name)).get();
}

bool PM_DB_FRM::SeekProject(const QString &name)
{
    orders().setOrder(QStringLiteral("PROJEKTE"));
    return orders().seek(kv::upper(name.trimmed()), xbase::SeekMode::Exact);
}

#define PM_DB_FIELD_SPEC(NAME) KORVANEL_FIELD_SPEC_DEFINE(PM_DB_FRM_##NAME, kFields, kHelpPrefix, NAME)

PM_DB_FIELD_SPEC(P_NR)
PM_DB_FIELD_SPEC(P_NAME)
PM_DB_FIELD_SPEC(INFO)
PM_DB_FIELD_SPEC(VERZEICHN)
PM_DB_FIELD_SPEC(T_PFAD)
PM_DB_FIELD_SPEC(K_PFAD)
PM_DB_FIELD_SPEC(Z_PFAD)
PM_DB_FIELD_SPEC(S_PFAD)
PM_DB_FIELD_SPEC(R_PFAD)
PM_DB_FIELD_SPEC(M_PFAD)
PM_DB_FIELD_SPEC(T_EXT)
PM_DB_FIELD_SPEC(K_EXT)
PM_DB_FIELD_SPEC(Z_EXT)
PM_DB_FIELD_SPEC(S_EXT)
PM_DB_FIELD_SPEC(R_EXT)
PM_DB_FIELD_SPEC(M_EXT)
PM_DB_FIELD_SPEC(FIRSTTIME)
PM_DB_FIELD_SPEC(FIRSTWRITE)
PM_DB_FIELD_SPEC(LASTTIME)
PM_DB_FIELD_SPEC(LASTWRITE)
PM_DB_FIELD_SPEC(ERZEUGER)
PM_DB_FIELD_SPEC(BEARBEITER)
PM_DB_FIELD_SPEC(INFO_1)
PM_DB_FIELD_SPEC(INFO_2)
PM_DB_FIELD_SPEC(INFO_3)
PM_DB_FIELD_SPEC(USER)
PM_DB_FIELD_SPEC(AKT_ZEICH)
PM_DB_FIELD_SPEC(LW)
PM_DB_FIELD_SPEC(ART)
