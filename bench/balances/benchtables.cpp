/*
 * Builds the tables the balance benchmarks read and runs those benchmarks in child processes.
 * tablesPrefix makes one prefix per process and fills it through writeSchema and one
 * writeAreasTable per size. runChildren then starts this same program with --child and that
 * prefix. benchmarkMain sends such a call to the child function instead of running the benchmarks.
 */
#include "benchtables.h"

#include "benchschema.h"
#include "benchsupport.h"

#include "balances/services/balancetablefile.h"
#include "balances/services/dbflbil.h"
#include "balances/services/dbflbildef.h"
#include "balances/viewer/balancetableserver.h"

#include "platform/winpath/winpath.h"
#include "xbase/table.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace balancebench {

namespace {

const QString kFolder = QStringLiteral("C:\\PROJ\\SACHDAT\\");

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
    for (const balances::SchemaElement &element : schemaElements()) {
        records.Append();
        records.FieldPut(u"BIL_NR", kSchema);
        records.FieldPut(u"NAME", element.name);
        records.FieldPut(u"ART", element.kind);
        // Elements directly under ROOT get level 1 and every other element gets level 2, whatever
        // its depth in the group layers.
        records.FieldPut(u"EBENE", element.parentName == u"ROOT" ? 1 : 2);
        records.FieldPut(u"CODE_NR", element.code);
        records.FieldPut(u"PARENTNAME", element.parentName);
        records.SaveRecord();
    }
    records.Close();
}

QString areasTablePath(int rows)
{
    return kFolder + QStringLiteral("FL_P%1.DBF").arg(rows);
}

QString writeAreasTable(int rows)
{
    QDir().mkpath(winpath::resolve(kFolder));
    // A failed creation throws. Inside tablesPrefix this leaves the static uninitialised, so the
    // next call tries the whole prefix again.
    if (!balances::createBalanceTable(kFolder, QStringLiteral("FL"), QStringLiteral("P%1").arg(rows),
                                      QStringLiteral("2")))
        throw std::runtime_error("balance table not created");
    const QString path = areasTablePath(rows);
    xbase::Table table;
    table.open(path);
    table.setBulkMode(true);
    // A fixed seed gives the same key numbers on every run, and each size starts with the same
    // sequence.
    quint32 seed = 12345;
    for (int i = 0; i < rows; ++i) {
        const QString code = drawnKeyNumber(seed);
        table.append();
        table.setValue(u"CODE_NR", code);
        table.setValue(u"BEZEICHN", QStringLiteral("Allgemeines Wohngebiet, Teilfläche %1").arg(i));
        // The product wraps at 32 bits before the shift. For example, i = 1 gives 2654435761 >> 4
        // = 165902235, then % 10000000 = 5902235, then + 100 and / 100 gives 59023.35. Values
        // range from 1.00 to 100000.99.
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
    // The lambda runs only at the first call. Later calls get the same path even with other sizes,
    // so the first caller must pass every size needed.
    static const std::unique_ptr<benchsupport::Prefix> prefix = [&] {
        auto made = std::make_unique<benchsupport::Prefix>();
        writeSchema();
        for (const int rows : sizes)
            writeAreasTable(rows);
        return made;
    }();
    return prefix->path();
}

void runChildren(benchmark::State &state, const QString &what, std::span<const int> sizes, size_t least,
                 const std::function<void(const std::vector<double> &)> &note)
{
    const QStringList arguments{QStringLiteral("--child"), what, tablesPrefix(sizes), QString::number(state.range(0))};
    for (auto _ : state) {
        const std::vector<double> figures = benchsupport::runChild(QApplication::applicationFilePath(), arguments);
        if (figures.size() < least) {
            state.SkipWithError("the child run failed");
            break;
        }
        // The child's first figure is read as milliseconds and handed over in seconds as the
        // manual iteration time.
        state.SetIterationTime(figures[0] / 1000);
        note(figures);
    }
}

int benchmarkMain(int argc, char **argv, int (*child)(const QString &what, const QString &prefix, int rows),
                  const std::function<void(const benchsupport::MedianReporter &)> &summary)
{
    benchsupport::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // The child branch returns before benchmark::Initialize, so a child never parses benchmark
    // options or runs benchmarks itself.
    if (arguments.value(1) == u"--child")
        return child(arguments.value(2), arguments.value(3), arguments.value(4).toInt());

    benchmark::Initialize(&argc, argv);
    benchsupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace balancebench
