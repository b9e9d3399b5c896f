#include "tables/dbzeichnung_frm.h"

#include "platform/winpath/winpath.h"

#include <array>

namespace {

constexpr std::array<tables::GeneratedField, 7> kFields{{
    {u"PROJEKT", 'C', 8, u"Projekt"},
    {u"NAME", 'C', 150, u"Name"},
    {u"D_ERSTELL", 'D', 8, u"D Erstell"},
    {u"T_ERSTELL", 'C', 8, u"T Erstell"},
    {u"D_BEARB", 'D', 8, u"D Bearb"},
    {u"T_BEARB", 'C', 8, u"T Bearb"},
    {u"ZINFO", 'M', 10, u"Zinfo"},
}};

constexpr QStringView kHelpPrefix = u"dbzeichnung_frm_";

xbase::OrderDeclaration acadDwgOrder()
{
    return {QStringLiteral("ACADDWG"), QStringLiteral("ACADDWG.NTX"), QStringLiteral("UPPER(PROJEKT)+UPPER(NAME)")};
}

} // namespace

DBZEICHNUNG_FRM::DBZEICHNUNG_FRM(const QString &file, std::optional<bool> shared, std::optional<bool> readOnly,
                                 const QString &driver, QObject *parent)
    : MyServer(file.isEmpty() ? QStringLiteral("ACADDWG.DBF") : winpath::fileName(file), shared.value_or(false),
               readOnly.value_or(false), driver.isEmpty() ? QStringLiteral("DBFNTX") : driver, {acadDwgOrder()}, parent)
{
    orders().setOrder(0);
    goTop();
}

QList<xbase::FieldDef> DBZEICHNUNG_FRM::structure()
{
    return tables::generatedStructure(kFields);
}

QList<tables::FieldDescRow> DBZEICHNUNG_FRM::FIELDDESC()
{
    return tables::generatedFieldDesc(kFields, kHelpPrefix);
}

QList<tables::IndexListEntry> DBZEICHNUNG_FRM::INDEXLIST()
{
    return {{QStringLiteral("ACADDWG.NTX"), QString(), {acadDwgOrder()}}};
}

#define DBZEICHNUNG_FIELD_SPEC(NAME) KORVANEL_FIELD_SPEC_DEFINE(DBZEICHNUNG_FRM_##NAME, kFields, kHelpPrefix, NAME)

DBZEICHNUNG_FIELD_SPEC(PROJEKT)
DBZEICHNUNG_FIELD_SPEC(NAME)
DBZEICHNUNG_FIELD_SPEC(D_ERSTELL)
DBZEICHNUNG_FIELD_SPEC(T_ERSTELL)
DBZEICHNUNG_FIELD_SPEC(D_BEARB)
DBZEICHNUNG_FIELD_SPEC(T_BEARB)
DBZEICHNUNG_FIELD_SPEC(ZINFO)
