#pragma once

#include "tables/fieldspec.h"

#include "xbase/fielddef.h"
#include "xbase/orderset.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <span>

// The building blocks of the generated table classes (a table server with one
// accessor and one assigner per field, a field spec per field, the
// field and index lists).

namespace tables {

// One field as a generated class declares it.
struct GeneratedField
{
    QStringView name;
    char type;
    int length;
    QStringView caption;
};

// One row of a generated class's field list: the field's symbol, its name and
// its field spec.
struct FieldDescRow
{
    QString symbol;
    QString name;
    std::shared_ptr<const FieldSpec> spec;
};

// One index file of a generated class's index list: its name, its own folder
// (empty: the table's folder) and its orders.
struct IndexListEntry
{
    QString name;
    QString folder;
    QList<xbase::OrderDeclaration> orders;
};

// The field spec of a generated field: symbol and caption, no description,
// help context = the class's prefix + the field name ("pm_db_frm_P_NR").
FieldSpec generatedSpec(const GeneratedField &field, QStringView helpPrefix);

// The generated field of that name (exact); the name must be one of them.
const GeneratedField &generatedField(std::span<const GeneratedField> fields, QStringView name);

// The structure rows of the generated fields, in their order.
QList<xbase::FieldDef> generatedStructure(std::span<const GeneratedField> fields);

// The field list of a generated class, in field order.
QList<FieldDescRow> generatedFieldDesc(std::span<const GeneratedField> fields, QStringView helpPrefix);

} // namespace tables

// Declares the accessor (the current record's value) and the assigner (puts a
// value into the current record and returns it) of a field of a generated
// table class derived from xbase::Table.
#define KORVANEL_TABLE_FIELD(NAME)                                                                                     \
    QVariant NAME() const { return value(u"" #NAME); }                                                                 \
    QVariant NAME(const QVariant &newValue)                                                                            \
    {                                                                                                                  \
        setValue(u"" #NAME, newValue);                                                                                 \
        return newValue;                                                                                               \
    }

// Declares the field-spec class of one field of a generated table class.
#define KORVANEL_FIELD_SPEC_CLASS(CLASS)                                                                               \
    class CLASS : public tables::FieldSpec                                                                             \
    {                                                                                                                  \
    public:                                                                                                            \
        CLASS();                                                                                                       \
    };

// Defines the constructor of a field-spec class declared above: the field-spec of
// generated field NAME of FIELDS, its help context HELPPREFIX + NAME.
#define KORVANEL_FIELD_SPEC_DEFINE(CLASS, FIELDS, HELPPREFIX, NAME)                                                    \
    CLASS::CLASS()                                                                                                     \
        : tables::FieldSpec(tables::generatedSpec(tables::generatedField(FIELDS, u"" #NAME), HELPPREFIX))              \
    {                                                                                                                  \
    }
