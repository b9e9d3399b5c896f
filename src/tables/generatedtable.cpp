#include "tables/generatedtable.h"

namespace tables {

FieldSpec generatedSpec(const GeneratedField &field, QStringView helpPrefix)
{
    return FieldSpec(field.name.toString(), field.caption.toString(), QString(), helpPrefix.toString() + field.name.toString(),
                     field.type,
                     field.length);
}

const GeneratedField &generatedField(std::span<const GeneratedField> fields, QStringView name)
{
    for (const GeneratedField &field : fields) {
        if (field.name == name)
            return field;
    }
    Q_ASSERT_X(false, "generatedField", "unknown field");
    return fields.front();
}

QList<xbase::FieldDef> generatedStructure(std::span<const GeneratedField> fields)
{
    QList<xbase::FieldDef> rows;
    for (const GeneratedField &field : fields)
        rows.append(xbase::FieldDef(field.name.toString(), field.type, field.length, 0));
    return rows;
}

QList<FieldDescRow> generatedFieldDesc(std::span<const GeneratedField> fields, QStringView helpPrefix)
{
    QList<FieldDescRow> rows;
    for (const GeneratedField &field : fields) {
        rows.append({field.name.toString(), field.name.toString(),
                     std::make_shared<const FieldSpec>(generatedSpec(field, helpPrefix))});
    }
    return rows;
}

} // namespace tables
