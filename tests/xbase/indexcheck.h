#pragma once

#include "xbase/fielddef.h"
#include "xbase/orderset.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <vector>

// The load of the index-page tests, shared by the tests and their worker
// process: the table IDX.DBF with a production CDX of a text and a number tag
// and an NTX order, and the random names and values the writers put.
namespace indexload {

inline const QString kTable = QStringLiteral("IDX");
inline const QString kNtxFile = QStringLiteral("IDXNAME.NTX");

inline QList<xbase::FieldDef> fields()
{
    return {{"NAME", 'C', 12}, {"WERT", 'N', 9, 2}, {"WORKER", 'N', 2}, {"SEQ", 'N', 6}};
}

// Text key in the traditional collation, number key, and a mixed-case text
// key in an NTX file of its own.
inline QList<xbase::OrderDeclaration> orders()
{
    return {{QStringLiteral("NAME"), {}, QStringLiteral("UPPER(NAME)")},
            {QStringLiteral("WERT"), {}, QStringLiteral("WERT")},
            {QStringLiteral("IDXNAME"), kNtxFile, QStringLiteral("NAME")}};
}

// A name that ends in the writer's digit, so that a writer knows its own
// records; letters of both cases, umlauts, digits and blanks put the
// collation to work, and short names make equal keys.
inline QString name(QRandomGenerator &random, int worker)
{
    static const QString letters = QStringLiteral("AaBbÄäÖöUü0 9-");
    QString text;
    for (int i = 0, n = 1 + random.bounded(4); i < n; ++i)
        text.append(letters.at(random.bounded(int(letters.size()))));
    return text + QString::number(worker % 10);
}

// Numbers with many repeats and a sign, so that equal keys are ordered by record number.
inline double value(QRandomGenerator &random)
{
    return (random.bounded(200) - 100) * 12.5;
}

// Makes the table with the orders of the load and `records` records, appended
// one by one while the orders are open, so that the trees grow as writers grow them.
void makeTable(int records);

} // namespace indexload

// Checks of index files against a brute-force sort of the table.
namespace indexcheck {

// One record of the table as the orders see it.
struct Row
{
    quint32 recNo = 0;
    QByteArray name; // the field's bytes, blank padded
    double value = 0;
};

// Every record of the table at the Windows-form path, in record order.
std::vector<Row> rows(const QString &table);

// The record numbers in the order of a tag of the load, sorted by brute force:
// "NAME" by the upper-case name in the traditional collation, "WERT" by value,
// "IDXNAME" by the name as it is; equal keys by record number.
std::vector<quint32> expectedOrder(const std::vector<Row> &rows, const QString &tag);

// Compares every index file of the load with the brute force: our full
// readers (record numbers and text keys) and Perl's XBase::Index. Failures
// are reported to the running test.
void expectFilesMatch(const std::vector<Row> &rows);

// Walks every order of the load through a table handle and seeks every key:
// the walk is the brute-force order, a seek lands on the first record of its key.
void expectTableMatches(const std::vector<Row> &rows);

} // namespace indexcheck
