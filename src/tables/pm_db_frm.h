#pragma once

#include "tables/generatedtable.h"
#include "tables/server/myserver.h"

#include <QHash>

#include <optional>

// The generated table class of the project table PROJEKTE.DBF: its 29 fields
// in order, each with an accessor and an assigner of its name, a field spec
// per field (pm_db_frm_fields.h), and the index file PROJEKTE
// with the orders "PROJEKTE" (UPPER(P_NAME), order 1) and "PROJ_NR"
// (STR(P_NR,8,0)), built when missing. Opened with no file it is PROJEKTE.DBF
// of the current folder, the work folder.
class PM_DB_FRM : public MyServer
{
    Q_OBJECT

public:
    // Opens the project table: a file (name or path; empty: PROJEKTE.DBF of the
    // current folder), shared (none: the run-time default), read-only (none:
    // false) and driver (empty: "DBFCDX"). Positions on the first record of
    // order 1. A table that cannot be opened raises the open error.
    explicit PM_DB_FRM(const QString &file = {}, std::optional<bool> shared = {}, std::optional<bool> readOnly = {},
                       const QString &driver = {}, QObject *parent = nullptr);

    // The 29 fields of the project table in order, with their structure rows.
    static QList<xbase::FieldDef> structure();

    // The orders of the project table, order 1 first, in the index file "PROJEKTE".
    static QList<xbase::OrderDeclaration> orderList();

    // The field list: symbol, name and field spec of each field, in order.
    static QList<tables::FieldDescRow> FIELDDESC();

    // The index list: the one index file "PROJEKTE" with its two orders.
    static QList<tables::IndexListEntry> INDEXLIST();

    // The folder (empty: the current folder) and the file name of the table.
    const QString &CDBFPATH() const { return mDbfPath; }
    const QString &CNAME() const { return mName; }

    // The field spec bound to a field of the table; null when none.
    const tables::FieldSpec *fieldSpec(QStringView name) const;

    // Goes to the project of that name: the whole name, trimmed and without
    // regard to case, in order "PROJEKTE" ("Hafen" does not find "HAFENCITY").
    // False, at the end of the file, when there is none.
    bool SeekProject(const QString &name);

    KORVANEL_TABLE_FIELD(P_NR)
    KORVANEL_TABLE_FIELD(P_NAME)
    KORVANEL_TABLE_FIELD(INFO)
    KORVANEL_TABLE_FIELD(VERZEICHN)
    KORVANEL_TABLE_FIELD(T_PFAD)
    KORVANEL_TABLE_FIELD(K_PFAD)
    KORVANEL_TABLE_FIELD(Z_PFAD)
    KORVANEL_TABLE_FIELD(S_PFAD)
    KORVANEL_TABLE_FIELD(R_PFAD)
    KORVANEL_TABLE_FIELD(M_PFAD)
    KORVANEL_TABLE_FIELD(T_EXT)
    KORVANEL_TABLE_FIELD(K_EXT)
    KORVANEL_TABLE_FIELD(Z_EXT)
    KORVANEL_TABLE_FIELD(S_EXT)
    KORVANEL_TABLE_FIELD(R_EXT)
    KORVANEL_TABLE_FIELD(M_EXT)
    KORVANEL_TABLE_FIELD(FIRSTTIME)
    KORVANEL_TABLE_FIELD(FIRSTWRITE)
    KORVANEL_TABLE_FIELD(LASTTIME)
    KORVANEL_TABLE_FIELD(LASTWRITE)
    KORVANEL_TABLE_FIELD(ERZEUGER)
    KORVANEL_TABLE_FIELD(BEARBEITER)
    KORVANEL_TABLE_FIELD(INFO_1)
    KORVANEL_TABLE_FIELD(INFO_2)
    KORVANEL_TABLE_FIELD(INFO_3)
    KORVANEL_TABLE_FIELD(USER)
    KORVANEL_TABLE_FIELD(AKT_ZEICH)
    KORVANEL_TABLE_FIELD(LW)
    KORVANEL_TABLE_FIELD(ART)

private:
    struct Target
    {
        QString folder;
        QString name;
    };
    PM_DB_FRM(const Target &target, std::optional<bool> shared, std::optional<bool> readOnly, const QString &driver,
              QObject *parent);
    static Target targetOf(const QString &file);

    QString mDbfPath;
    QString mName;
    QHash<QString, std::shared_ptr<const tables::FieldSpec>> mSpecs; // upper-case field name -> spec
};
