/*
 * Builds the balance schema for the benchmarks: a root, then five layers of groups, each group
 * placed round-robin under the layer above, then the areas keyed by areaCode. Also draws the key
 * numbers of rows from a seeded generator.
 */
#include "benchschema.h"

#include "platform/text/lettercase.h"

#include <QStringList>

namespace balancebench {

QString areaCode(int area)
{
    return QString::number(10000 + area * 37);
}

QList<balances::SchemaElement> schemaElements()
{
    QList<balances::SchemaElement> elements{{QStringLiteral("Gesamtfläche"), 0, {}, QStringLiteral("ROOT")}};
    QStringList above{kv::upper(elements.first().name)};
    QStringList groups;
    int number = 0;
    for (const int size : {7, 14, 14, 7, 7}) {
        QStringList layer;
        for (int i = 0; i < size; ++i) {
            const QString name = QStringLiteral("Gruppe %1").arg(++number);
            elements.append({name, 0, {}, above[i % above.size()]});
            layer.append(kv::upper(name));
        }
        groups += layer;
        above = layer;
    }
    for (int area = 0; area < kAreas; ++area)
        elements.append(
            {areaCode(area) + QStringLiteral(" Wohngebiet"), 1, areaCode(area), groups[area % groups.size()]});
    return elements;
}

QString drawnKeyNumber(quint32 &seed)
{
    seed = seed * 1664525u + 1013904223u;
    // Codes 90000 to 98999 lie above every area code, whose largest is 10000 + 149 * 37 = 15513,
    // so these rows match no area.
    return (seed >> 8) % 100 < 5 ? QString::number(90000 + (seed >> 12) % 9000) : areaCode(int((seed >> 12) % kAreas));
}

} // namespace balancebench
