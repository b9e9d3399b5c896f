/*
 * Writes the sample table the frame tests share: it creates an xbase table with seven fields of
 * different types, reopens it, and appends four planning-project records with NR numbered from 1.
 * The field order passed to createTable must match the kNr…kNote indices in the header, because
 * setValue addresses fields by those numbers.
 */
#include "sampletable.h"

#include "xbase/createtable.h"
#include "xbase/table.h"

namespace frametest {

void writeSampleTable(const QString &path)
{
    // Each field is given as name, type letter, width and, for FLAECHE, a count of decimals.
    xbase::createTable(path, {{QStringLiteral("NR"), 'N', 5},
                              {QStringLiteral("NAME"), 'C', 30},
                              {QStringLiteral("GEMEINDE"), 'C', 24},
                              {QStringLiteral("ERSTELLT"), 'D', 8},
                              {QStringLiteral("RECHTSKR"), 'L', 1},
                              {QStringLiteral("FLAECHE"), 'N', 10, 2},
                              {QStringLiteral("NOTIZ"), 'M', 10}});
    // Sizing rows by kSampleRecords means more initialisers than records would not compile.
    const struct
    {
        const char *name;
        const char *place;
        QDate date;
        bool valid;
        double area;
        const char *note;
    } rows[kSampleRecords] = {
        {"Hafenquartier Süd", "Lindenau", QDate(2024, 3, 12), true, 12.75, "Aufstellungsbeschluss vom 12.03.2024"},
        {"Gewerbegebiet Nord", "Lindenau", QDate(2023, 9, 1), false, 48.2, ""},
        {"Ortskern Altdorf", "Altdorf", QDate(2022, 5, 30), true, 6.5, "Satzung bekannt gemacht"},
        {"Wohnen am Mühlbach", "Brunnstein", QDate(2025, 1, 20), false, 3.1, ""},
    };
    xbase::Table table;
    table.open(path);
    int nr = 1;
    for (const auto &row : rows) {
        table.append();
        // NR is a numeric field, so the running counter is passed as a double; the four rows get 1
        // to 4.
        table.setValue(kNr, double(nr++));
        table.setValue(kName, QString::fromUtf8(row.name));
        table.setValue(kPlace, QString::fromUtf8(row.place));
        table.setValue(kDate, row.date);
        table.setValue(kValid, row.valid);
        table.setValue(kArea, row.area);
        table.setValue(kNote, QString::fromUtf8(row.note));
    }
    table.close();
}

} // namespace frametest
