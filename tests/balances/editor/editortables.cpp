/*
 * Writes and reads the tables behind the schema editor tests: the designation table of a fixed
 * profile, schema headers and their element records, and the schema counter. CurrentProfile
 * installs catalogue services that name that table and profile for its lifetime and removes them
 * afterwards. The writers append records field by field. The readers walk an index and flatten the
 * records to Element values or "number name" strings for comparison.
 */
#include "editortables.h"

#include "balances/services/dbflbil.h"
#include "balances/services/dbflbildef.h"
#include "catalogue/services/catalogueservices.h"
#include "catalogue/services/dbfestsetz.h"
#include "tables/server/dbautoinc.h"
#include "xbase/createtable.h"

namespace editortest {

namespace {

const QString kDesignationTable = QStringLiteral("ZANT0001");

// Catalogue services that always name the designation table ZANT0001 and the profile "Standard".
class ProfileServices : public catalogue::CatalogueServices
{
public:
    QString currentDesignationTable() override { return kDesignationTable; }
    QString currentProfileName() override { return QStringLiteral("Standard"); }
};

} // namespace

CurrentProfile::CurrentProfile()
{
    catalogue::setCatalogueServices(std::make_unique<ProfileServices>());
}

CurrentProfile::~CurrentProfile()
{
    // Removes the services again, so later tests do not see this profile.
    catalogue::setCatalogueServices(nullptr);
}

void writeDesignations(const QList<Designation> &designations)
{
    // The widths of the catalogue's dictionary.
    xbase::createTable(kDesignationTable + QStringLiteral(".DBF"),
                       {{QStringLiteral("CODE_NR"), 'C', 20, 0},
                        {QStringLiteral("TYPUS"), 'C', 100, 0},
                        {QStringLiteral("FLAECHE"), 'N', 1, 0}});
    dbFestsetz table(kDesignationTable, true);
    for (const Designation &designation : designations) {
        table.append();
        table.setValue(u"CODE_NR", designation.code);
        table.setValue(u"TYPUS", designation.name);
        table.setValue(u"FLAECHE", designation.kind);
        table.save();
    }
}

void renameDesignation(const QString &code, const QString &name)
{
    dbFestsetz table(kDesignationTable, true);
    // Renames every record whose trimmed code matches; for a code that does not occur, nothing
    // changes.
    for (table.goTop(); !table.isEof(); table.skip()) {
        if (table.valueTrimmed(u"CODE_NR").toString() == code) {
            table.setValue(u"TYPUS", name);
            table.save();
        }
    }
}

void writeSchema(int number, const QString &name, const QList<Element> &elements)
{
    dbFlBil schemas;
    schemas.Append();
    schemas.FieldPut(u"BIL_NR", number);
    schemas.FieldPut(u"NAME", name);
    schemas.SaveRecord();
    dbFlBilDef records;
    for (const Element &element : elements) {
        records.Append();
        records.FieldPut(u"BIL_NR", number);
        records.FieldPut(u"NAME", element.name);
        records.FieldPut(u"ART", element.kind);
        // The level is 1 only for elements directly under ROOT and 2 otherwise, which is what the
        // editor itself stores.
        records.FieldPut(u"EBENE", element.parent == u"ROOT" ? 1 : 2);
        records.FieldPut(u"CODE_NR", element.code);
        records.FieldPut(u"PARENTCODE", element.parentCode);
        records.FieldPut(u"PARENTNAME", element.parent);
        records.SaveRecord();
    }
}

QList<Element> storedElements(int schema)
{
    QList<Element> elements;
    dbFlBilDef records;
    // Uses the EBENE order, seeks the schema's key, and reads records while BIL_NR still equals
    // the schema, so the loop stops at the next schema or at the end.
    records.orders().setOrder(QStringLiteral("EBENE"));
    for (bool found = records.orders().seek(dbFlBilDef::schemaKey(schema));
         found && !records.isEof() && records.FieldGet(u"BIL_NR").toInt() == schema; records.skip()) {
        elements.append({records.FieldGetTrim(u"NAME"), records.FieldGet(u"ART").toInt(),
                         records.FieldGetTrim(u"CODE_NR"), records.FieldGetTrim(u"PARENTNAME"),
                         records.FieldGet(u"EBENE").toInt(), records.FieldGetTrim(u"PARENTCODE")});
    }
    return elements;
}

QStringList storedSchemas()
{
    QStringList schemas;
    dbFlBil records;
    // The FlBilN order lists the schemas by that index, each as "number name".
    records.orders().setOrder(QStringLiteral("FlBilN"));
    for (records.goTop(); !records.isEof(); records.skip())
        schemas.append(QStringLiteral("%1 %2").arg(records.FieldGet(u"BIL_NR").toInt()).arg(records.FieldGetTrim(u"NAME")));
    return schemas;
}

qint64 elementRecordCount()
{
    return dbFlBilDef().RECCOUNT();
}

int recordsOfSchemaEvenDeleted(int schema)
{
    dbFlBilDef records;
    // Natural record order with deleted records shown, so records marked deleted are counted too.
    records.orders().setOrder(0);
    records.setHideDeleted(false);
    int count = 0;
    for (records.goTop(); !records.isEof(); records.skip())
        count += records.FieldGet(u"BIL_NR").toInt() == schema ? 1 : 0;
    return count;
}

void setSchemaCounter(int next)
{
    dbAutoInc counter;
    // Creates the BIL_NR counter record when it is missing, then sets COUNTER to next and commits
    // it.
    if (!counter.Seek(QStringLiteral("BIL_NR"))) {
        counter.Append();
        counter.FieldPut(u"SEARCHKEY", QStringLiteral("BIL_NR"));
    }
    counter.FieldPut(u"COUNTER", next);
    counter.Commit();
}

} // namespace editortest
