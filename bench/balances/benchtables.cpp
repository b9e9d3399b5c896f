#include "benchtables.h"

#include "benchsupport.h"

#include "balances/services/balancetablefile.h"
#include "balances/services/dbflbil.h"
#include "balances/services/dbflbildef.h"
#include "balances/viewer/balancetableserver.h"

#include "platform/winpath/winpath.h"
#include "xbase/table.h"

#include <QDir>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace balancebench {

namespace {

constexpr int kAreas = 150;
const QString kFolder = QStringLiteral("C:\\PROJ\\SACHDAT\\");

QString areaCode(int area)
{
    return QString::number(10000 + area * 37);
}

} // namespace

void writeSchema()
{
    dbFlBil schemas;
    schemas.Append();
    schemas.FieldPut(u"BIL_NR", kSchema);
    schemas.FieldPut(u"NAME", QStringLiteral("Flächennutzung"));
    schemas.SaveRecord();
    schemas.Close();

    dbFlBilDef records;
    const auto add = [&](const QString &name, int kind, const QString &code, const QString &parent) {
        records.Append();
        records.FieldPut(u"BIL_NR", kSchema);
        records.FieldPut(u"NAME", name);
        records.FieldPut(u"ART", kind);
        records.FieldPut(u"EBENE", parent == u"ROOT" ? 1 : 2);
        records.FieldPut(u"CODE_NR", code);
        records.FieldPut(u"PARENTNAME", parent);
        records.SaveRecord();
    };
    add(QStringLiteral("Gesamtfläche"), 0, {}, QStringLiteral("ROOT"));
    QStringList above{QStringLiteral("GESAMTFLÄCHE")};
    QStringList groups;
    int number = 0;
    for (const int size : {7, 14, 14, 7, 7}) {
        QStringList layer;
        for (int i = 0; i < size; ++i) {
            const QString name = QStringLiteral("Gruppe %1").arg(++number);
            add(name, 0, {}, above[i % above.size()]);
            layer.append(name.toUpper());
        }
        groups += layer;
        above = layer;
    }
    for (int area = 0; area < kAreas; ++area)
        add(areaCode(area) + QStringLiteral(" Wohngebiet"), 1, areaCode(area), groups[area % groups.size()]);
    records.Close();
}

QString areasTablePath(int rows)
{
    return kFolder + QStringLiteral("FL_P%1.DBF").arg(rows);
}

QString writeAreasTable(int rows)
{
    QDir().mkpath(winpath::resolve(kFolder));
    if (!balances::createBalanceTable(kFolder, QStringLiteral("FL"), QStringLiteral("P%1").arg(rows),
                                      QStringLiteral("2")))
        throw std::runtime_error("balance table not created");
    const QString path = areasTablePath(rows);
    xbase::Table table;
    table.open(path);
    table.setBulkMode(true);
    quint32 seed = 12345;
    for (int i = 0; i < rows; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const QString code = (seed >> 8) % 100 < 5 ? QString::number(90000 + (seed >> 12) % 9000)
                                                  : areaCode(int((seed >> 12) % kAreas));
        table.append();
        table.setValue(u"CODE_NR", code);
        table.setValue(u"BEZEICHN", QStringLiteral("Allgemeines Wohngebiet, Teilfläche %1").arg(i));
        table.setValue(u"FLAECHE", double(100 + (quint32(i) * 2654435761u >> 4) % 10000000) / 100);
        table.setValue(u"OBJ_ID", QString::number(0x2A0000 + i, 16).toUpper());
        table.setValue(u"LFD_NUM", i % 9999 + 1); // the field holds four digits
        table.setValue(u"WERT1", i % 7);
        table.setValue(u"WERT2", i % 11);
        table.setValue(u"WERT3", i % 13);
        table.setValue(u"TYPUS", QStringLiteral("Reihenhaus"));
        table.setValue(u"ANZAHL", double(i % 40) / 2);
        table.save();
    }
    table.setBulkMode(false);
    table.close();
    // Opened once as the viewer opens it, which makes its index.
    balances::BalanceTableServer::openIfPresent(path).reset();
    return path;
}

QString tablesPrefix(std::span<const int> sizes)
{
    static const std::unique_ptr<benchsupport::Prefix> prefix = [&] {
        auto made = std::make_unique<benchsupport::Prefix>();
        writeSchema();
        for (const int rows : sizes)
            writeAreasTable(rows);
        return made;
    }();
    return prefix->path();
}

} // namespace balancebench
