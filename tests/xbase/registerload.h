#pragma once

#include "xbase/fielddef.h"
#include "xbase/orderset.h"
#include "xbase/table.h"

#include <QList>
#include <QString>
#include <QStringList>

// The load of the register-fill tests, shared by the test and its worker
// process: a project register PROJEKTE.DBF as planning offices keep it (the
// register's fields that matter, its memo, its two tags of PROJEKTE.CDX:
// the name over the whole 200-byte field and the number), filled one project
// at a time the way the register adds a project.
namespace registerload {

inline const QString kTable = QStringLiteral("PROJEKTE");

inline QList<xbase::FieldDef> fields()
{
    return {{"P_NR", 'N', 8},       {"P_NAME", 'C', 200},   {"INFO", 'M', 10},   {"VERZEICHN", 'C', 200},
            {"FIRSTWRITE", 'D', 8}, {"ERZEUGER", 'C', 20}, {"BEARBEITER", 'C', 20}, {"ART", 'C', 10}};
}

inline QList<xbase::OrderDeclaration> orders()
{
    return {{QStringLiteral("PROJEKTE"), kTable, QStringLiteral("UPPER(P_NAME)")},
            {QStringLiteral("PROJ_NR"), kTable, QStringLiteral("STR(P_NR,8,0)")}};
}

// The name of project n as offices name their plans: a few kinds of plan,
// numbered without leading zeros, and places. Numbers that run up give
// rising runs of names within each kind, interleaved with the others.
inline QString name(int number)
{
    static const QStringList kinds{
        QStringLiteral("Bebauungsplan Nr. %1 \"%2\""), QStringLiteral("B-Plan %1 %2"),
        QStringLiteral("Vorhabenbezogener Bebauungsplan %1"), QStringLiteral("%2, %1. Änderung"),
        QStringLiteral("FNP-Änderung %1 – %2"), QStringLiteral("Satzung %2 (%1)")};
    static const QStringList places{
        QStringLiteral("Am Mühlbach"),      QStringLiteral("Gewerbegebiet Nord"), QStringLiteral("Ortsmitte"),
        QStringLiteral("Südlich der Bahn"), QStringLiteral("Östliche Feldflur"),  QStringLiteral("Schulzentrum"),
        QStringLiteral("Wohnpark Ährenfeld"), QStringLiteral("Alte Ziegelei"),    QStringLiteral("Kirchberg")};
    QString text = kinds.at(number % kinds.size());
    return text.replace(QStringLiteral("%1"), QString::number(number))
        .replace(QStringLiteral("%2"), places.at((number / 7) % places.size()));
}

// Adds projects first .. first + count - 1 one by one, each saved on its
// own (its index pages written and the index lock let go), as the register
// adds them; without the flush to the disk that a commit adds, which only
// costs time here.
inline void append(xbase::Table &table, int first, int count)
{
    for (int number = first; number < first + count; ++number) {
        table.append();
        table.setValue(u"P_NR", number);
        table.setValue(u"P_NAME", name(number));
        table.setValue(u"VERZEICHN", QStringLiteral("C:\\ZONARA\\PROJEKTE\\P%1\\").arg(number, 6, 10, QChar(u'0')));
        table.setValue(u"ERZEUGER", QStringLiteral("PLANUNGSAMT-%1").arg(number % 4));
        table.setValue(u"ART", QStringLiteral("B-Plan"));
        if (number % 10 == 0)
            table.setValue(u"INFO", QStringLiteral("Aufstellungsbeschluss für %1").arg(name(number)));
        table.save();
    }
}

inline xbase::OpenOptions openOptions()
{
    return xbase::OpenOptions().setShared(true).setIndexDriver(xbase::IndexFormat::Cdx).setOrders(orders());
}

} // namespace registerload
