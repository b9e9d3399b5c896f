/*
 * Computes the difference of two lists by keeping each element of the first that contains() does
 * not find in the second, with arrays matched on their first element alone.
 */
#include "catalogue/services/adiff.h"

#include <algorithm>

namespace {

bool isArray(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantList;
}

// Exact comparison of two values: the same type and the same value.
bool equalsExactly(const QVariant &a, const QVariant &b)
{
    return a.typeId() == b.typeId() && a == b;
}

bool contains(const QVariantList &second, const QVariant &element)
{
    // Example: ["A",1] against a second list holding ["A",2] is dropped, since only the heads
    // compare. An empty array is never found, so it is always kept.
    if (isArray(element)) {
        const QVariantList array = element.toList();
        const QVariant head = array.value(0);
        return std::any_of(second.cbegin(), second.cend(), [&](const QVariant &other) {
            return isArray(other) && !array.isEmpty() && !other.toList().isEmpty()
                && equalsExactly(other.toList().constFirst(), head);
        });
    }
    // A scalar matches only scalars, and exactly: 1 as int and 1 as double differ by type, so the
    // element stays.
    return std::any_of(second.cbegin(), second.cend(),
                       [&](const QVariant &other) { return !isArray(other) && equalsExactly(other, element); });
}

QVariant structureRow(const xbase::FieldDef &field)
{
    return QVariantList{field.name, QString(QChar::fromLatin1(field.type)), field.length, field.decimals};
}

} // namespace

QVariantList ADIFF(const QVariantList &first, const QVariantList &second)
{
    QVariantList result;
    for (const QVariant &element : first) {
        if (!contains(second, element))
            result.append(element);
    }
    return result;
}

QList<xbase::FieldDef> ADIFF(const QList<xbase::FieldDef> &first, const QList<xbase::FieldDef> &second)
{
    QVariantList others;
    for (const xbase::FieldDef &field : second)
        others.append(structureRow(field));
    QList<xbase::FieldDef> result;
    for (const xbase::FieldDef &field : first) {
        // Each field becomes a row headed by its name, so type, length and decimals never decide
        // the match.
        if (!contains(others, structureRow(field)))
            result.append(field);
    }
    return result;
}
