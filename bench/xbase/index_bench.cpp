// Orders over a balance table: building the CDX tag UPPER(CODE_NR) over the
// 100,000-record table, and 100,000 exact seeks on OBJ_ID. Prints records per
// second and the ratio of the time for twice the records to the time for the
// records (linear when it stays near 2).

#include "xbase/createtable.h"
#include "xbase/table.h"

#include "platform/winpath/winpath.h"

#include "balancetable.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using xbasebench::handleOf;
using xbasebench::kBalanceFields;

// FL_<records>.DBF with key numbers in no order and one handle per row.
QString balanceTable(int records)
{
    xbasebench::scratchFolder();
    const QString name = QStringLiteral("FL_%1").arg(records);
    xbase::createTable(name, kBalanceFields, {xbase::MemoFormat::Fpt, true});
    xbase::Table table;
    table.open(name, xbase::OpenOptions().setShared(false));
    table.setBulkMode(true);
    for (int i = 0; i < records; ++i) {
        table.append();
        table.setValue(1, QStringLiteral("%1%2").arg((i * 7919) % 9000 + 1000).arg(i % 3 ? "" : "a"));
        table.setValue(2, QStringLiteral("Allgemeines Wohngebiet, Teilfläche %1").arg(i));
        table.setValue(3, 1234.56 + i % 1000);
        table.setValue(7, handleOf(i));
        table.setValue(10, QStringLiteral("Mehrfamilienhaus"));
    }
    table.setBulkMode(false);
    return name;
}

double seconds(const std::chrono::steady_clock::time_point &start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Time to build and write the tag into a new index file.
double buildCodeOrder(const QString &name)
{
    QFile::remove(winpath::resolve(name + QStringLiteral(".CDX")));
    xbase::Table table;
    table.open(name, xbase::OpenOptions().setShared(false));
    const auto start = std::chrono::steady_clock::now();
    table.orders().createOrder(QStringLiteral("CODE_NR"), {}, QStringLiteral("UPPER(CODE_NR)"));
    return seconds(start);
}

// Time for one exact seek per record; aborts when a seek fails.
double seekEveryHandle(const QString &name, int records)
{
    xbase::Table table;
    table.open(name, xbase::OpenOptions()
                         .setIndexDriver(xbase::IndexFormat::Cdx)
                         .setOrders({{"OBJ_ID", {}, "UPPER(OBJ_ID)"}}));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < records; ++i) {
        if (!table.orders().seek(handleOf(i), xbase::SeekMode::Exact))
            std::abort();
    }
    return seconds(start);
}

void BM_BuildCodeOrder(benchmark::State &state)
{
    const int records = int(state.range(0));
    const QString name = balanceTable(records);
    for (auto _ : state)
        state.SetIterationTime(buildCodeOrder(name));
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_BuildCodeOrder)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ExactSeeksOnObjId(benchmark::State &state)
{
    const int records = int(state.range(0));
    const QString name = balanceTable(records);
    for (auto _ : state)
        state.SetIterationTime(seekEveryHandle(name, records));
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_ExactSeeksOnObjId)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The best of three runs, so that a busy machine disturbs the ratio less.
double best(double (*run)(const QString &, int), const QString &name, int records)
{
    double result = run(name, records);
    for (int i = 0; i < 2; ++i)
        result = std::min(result, run(name, records));
    return result;
}

void printDoubling(const char *what, double (*run)(const QString &, int))
{
    const double once = best(run, balanceTable(100000), 100000);
    const double twice = best(run, balanceTable(200000), 200000);
    std::printf("%s: %.0f records/s at 100000, %.0f records/s at 200000, doubling ratio %.2f\n", what,
                100000 / once, 200000 / twice, twice / once);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printDoubling("CDX tag UPPER(CODE_NR)", [](const QString &name, int) { return buildCodeOrder(name); });
    printDoubling("exact seeks on OBJ_ID", seekEveryHandle);
    benchmark::Shutdown();
    return 0;
}
