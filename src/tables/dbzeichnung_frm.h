#pragma once

#include "tables/generatedtable.h"
#include "tables/server/myserver.h"

#include <optional>

// The generated table class of the old drawing table ACADDWG.DBF (driver
// "DBFNTX", index file ACADDWG.NTX with the order "ACADDWG" on
// UPPER(PROJEKT)+UPPER(NAME), built when missing). The program keeps its
// drawing records elsewhere; the class reads such an old table. It opens
// exclusively unless told otherwise and selects no order.
class DBZEICHNUNG_FRM : public MyServer
{
    Q_OBJECT

public:
    // Opens ACADDWG.DBF of the current folder, or the file named (only its
    // name counts, not its folder); shared (none: exclusive), read-only (none:
    // false), driver (empty: "DBFNTX").
    explicit DBZEICHNUNG_FRM(const QString &file = {}, std::optional<bool> shared = {},
                             std::optional<bool> readOnly = {}, const QString &driver = {}, QObject *parent = nullptr);

    // The seven fields in order.
    static QList<xbase::FieldDef> structure();

    // The field list: symbol, name and field spec of each field, in order.
    static QList<tables::FieldDescRow> FIELDDESC();

    // The index list: the index file "ACADDWG.NTX" with its one order.
    static QList<tables::IndexListEntry> INDEXLIST();

    KORVANEL_TABLE_FIELD(PROJEKT)
    KORVANEL_TABLE_FIELD(NAME)
    KORVANEL_TABLE_FIELD(D_ERSTELL)
    KORVANEL_TABLE_FIELD(T_ERSTELL)
    KORVANEL_TABLE_FIELD(D_BEARB)
    KORVANEL_TABLE_FIELD(T_BEARB)
    KORVANEL_TABLE_FIELD(ZINFO)
};

// The field specs declared beside the class (the class itself builds
// plain ones with the same values).
KORVANEL_FIELD_SPEC_CLASS(DBZEICHNUNG_FRM_PROJEKT)
KORVANEL_FIELD_SPEC_CLASS(DBZEICHNUNG_FRM_NAME)
KORVANEL_FIELD_SPEC_CLASS(DBZEICHNUNG_FRM_D_ERSTELL)
KORVANEL_FIELD_SPEC_CLASS(DBZEICHNUNG_FRM_T_ERSTELL)
KORVANEL_FIELD_SPEC_CLASS(DBZEICHNUNG_FRM_D_BEARB)
KORVANEL_FIELD_SPEC_CLASS(DBZEICHNUNG_FRM_T_BEARB)
KORVANEL_FIELD_SPEC_CLASS(DBZEICHNUNG_FRM_ZINFO)
