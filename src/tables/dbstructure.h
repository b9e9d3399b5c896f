#pragma once

#include "xbase/fielddef.h"
#include "xbase/orderset.h"
#include "xbase/table.h"

#include <QList>
#include <QString>

#include <memory>

// The table-structure dictionary of the work folder: the server of
// DATABASE.DBF (one record per described table) with two further handles over
// STRUCTURE.DBF (its fields) and INDEX.DBF (its orders), both related to the
// DATABASE record by STR(NR). Missing index files are built. Tables and fields
// are found by their whole name, trimmed and without regard to case: "PROJ"
// does not find "PROJEKTE". Without DATABASE.DBF the dictionary warns
// ("Dateninkonsistenz") and stays closed; a closed dictionary lists nothing.
class DBSTRUCTURE : public xbase::Table
{
    Q_OBJECT

public:
    // Opens the dictionary of the work folder.
    explicit DBSTRUCTURE(QObject *parent = nullptr);
    ~DBSTRUCTURE() override;

    // The structure rows of a table (name still padded, type, width,
    // decimals) in the order of their names; empty when the table is not listed.
    QList<xbase::FieldDef> GETSTRUCTURE(const QString &table);

    // The index rows of a table (index file, order name, key; padded as
    // stored) in record order; empty when the table is not listed.
    QList<xbase::OrderDeclaration> GETINDEX(const QString &table);

    // The default of a field of a table without trailing blanks; empty when the
    // table or the field is not listed.
    QString GETDEFAULTVALUE(const QString &table, const QString &field);

    // Closes the index handle, the structure handle, then DATABASE.
    void CLOSE();

private:
    bool seekTable(const QString &table);
    template<typename Row, typename MakeRow>
    QList<Row> rowsOf(const QString &table, xbase::Table &child, MakeRow makeRow);

    std::unique_ptr<xbase::Table> mStructure;
    std::unique_ptr<xbase::Table> mIndex;
};
