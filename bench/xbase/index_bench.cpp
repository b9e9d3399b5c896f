// Orders over a balance table: building the CDX tag UPPER(CODE_NR) over the
// 100,000-record table, and 100,000 exact seeks on OBJ_ID. Prints records per
// second and the ratio of the time for twice the records to the time for the
// records (linear when it stays near 2).
//
// Then, at 100,000, 200,000 and 400,000 records with a CDX of two tags: open
// plus one seek, another process's first seek after its commit, one key
// update plus commit and one append plus commit (time and bytes written), and
// a walk in a text order against a walk in record order. Each prints one line
// with the doubling ratios and its target.
//
// Run as "bench_xbase_index --foreign-commit <folder> <table> <recNo> <handle>"
// it is the other process: maps B: to the folder, gives the record a new
// OBJ_ID and commits.

#include "xbase/createtable.h"
#include "xbase/table.h"

#include "platform/winpath/winpath.h"

#include "balancetable.h"

#include "xbase/index/pagefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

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

// ---- indexes shared by processes, at growing sizes ----

constexpr std::array<int, 3> kSizes{100000, 200000, 400000};

QList<xbase::OrderDeclaration> balanceOrders()
{
    return {{"CODE_NR", {}, "UPPER(CODE_NR)"}, {"OBJ_ID", {}, "UPPER(OBJ_ID)"}};
}

xbase::OpenOptions indexedOptions()
{
    return xbase::OpenOptions().setShared(true).setIndexDriver(xbase::IndexFormat::Cdx).setOrders(balanceOrders());
}

// FL_<records>.DBF with its production CDX (CODE_NR, OBJ_ID), made once per size.
QString indexedTable(int records)
{
    static std::map<int, QString> made;
    if (const auto it = made.find(records); it != made.end())
        return it->second;
    const QString name = balanceTable(records);
    QFile::remove(winpath::resolve(name + QStringLiteral(".CDX")));
    xbase::Table table;
    table.open(name, xbase::OpenOptions(indexedOptions()).setShared(false));
    table.close();
    return made[records] = name;
}

// The best of five, so that a busy machine disturbs the ratios less.
double bestOf(const std::function<double()> &run)
{
    double result = run();
    for (int i = 0; i < 4; ++i)
        result = std::min(result, run());
    return result;
}

// Bytes passed to write calls by this process so far (all files).
quint64 writtenByProcess()
{
    std::ifstream io("/proc/self/io");
    std::string field;
    quint64 value = 0;
    while (io >> field >> value) {
        if (field == "wchar:")
            return value;
    }
    return 0;
}

double openAndSeek(int records)
{
    const QString name = indexedTable(records);
    return bestOf([&] {
        const auto start = std::chrono::steady_clock::now();
        xbase::Table table;
        table.open(name, indexedOptions());
        table.orders().setOrder(QStringLiteral("OBJ_ID"));
        if (!table.orders().seek(handleOf(records / 3), xbase::SeekMode::Exact))
            std::abort();
        return seconds(start);
    });
}

// The other process: gives record recNo a new OBJ_ID and commits.
int foreignCommit(char **argv)
{
    winpath::Environment::instance().mapDrive(u'B', QString::fromLocal8Bit(argv[2]));
    winpath::Environment::instance().setCurrentDir(QStringLiteral("B:\\"));
    xbase::Table table;
    table.open(QString::fromLocal8Bit(argv[3]), indexedOptions());
    table.goTo(QByteArray(argv[4]).toLongLong());
    table.setValue(7, QString::fromLocal8Bit(argv[5]));
    table.commit();
    table.close();
    return 0;
}

// The parent holds the table open with a seek done, another process commits
// a changed key, and the parent's next seek (for that key) is timed.
double seekAfterForeignCommit(int records)
{
    const QString name = indexedTable(records);
    xbase::Table table;
    table.open(name, indexedOptions());
    table.orders().setOrder(QStringLiteral("OBJ_ID"));
    if (!table.orders().seek(handleOf(1), xbase::SeekMode::Exact))
        std::abort();
    static int round = 0;
    return bestOf([&] {
        const QString handle = QStringLiteral("F%1").arg(++round, 6, 10, QChar(u'0'));
        const qint64 recNo = 1 + (round * 7919) % records;
        QProcess other;
        other.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--foreign-commit"), xbasebench::scratchFolder(), name, QString::number(recNo),
                     handle});
        if (!other.waitForFinished(600000) || other.exitCode() != 0)
            std::abort();
        const auto start = std::chrono::steady_clock::now();
        if (!table.orders().seek(handle, xbase::SeekMode::Exact) || table.recNo() != recNo)
            std::abort();
        return seconds(start);
    });
}

struct WriteCost
{
    double seconds = 0;
    double indexBytes = 0;   // PageFile::bytesWrittenTotal() per write
    double processBytes = 0; // wchar of /proc/self/io per write, every file
};

// One change and a commit, repeated on an open table; the mean of the rounds.
WriteCost writeAndCommit(int records, bool append)
{
    constexpr int kRounds = 20;
    const QString name = indexedTable(records);
    xbase::Table table;
    table.open(name, indexedOptions());
    table.orders().setOrder(QStringLiteral("OBJ_ID"));
    table.orders().seek(handleOf(2), xbase::SeekMode::Exact); // orders loaded before timing
    static int round = 0;
    const quint64 indexBefore = xbase::PageFile::bytesWrittenTotal();
    const quint64 processBefore = writtenByProcess();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        ++round;
        if (append) {
            table.append();
            table.setValue(1, QStringLiteral("9%1").arg(round));
        } else {
            table.goTo(1 + (round * 104729) % records);
        }
        table.setValue(7, QStringLiteral("U%1").arg(round, 8, 10, QChar(u'0')));
        table.commit();
    }
    const double elapsed = seconds(start);
    return {elapsed / kRounds, double(xbase::PageFile::bytesWrittenTotal() - indexBefore) / kRounds,
            double(writtenByProcess() - processBefore) / kRounds};
}

// Walks the whole table in the CODE_NR order (or in record order) with skip(1).
double walk(int records, bool inOrder)
{
    const QString name = indexedTable(records);
    xbase::Table table;
    table.open(name, indexedOptions());
    table.orders().setOrder(inOrder ? QStringLiteral("CODE_NR") : QString());
    table.goTop(); // orders loaded before timing
    return bestOf([&] {
        const auto start = std::chrono::steady_clock::now();
        qint64 count = 0;
        for (table.goTop(); !table.isEof(); table.skip(1))
            ++count;
        if (count < records)
            std::abort();
        return seconds(start);
    });
}

// A walk in the CODE_NR order on its own, for a profiler (--benchmark_filter=BM_WalkInCodeOrder).
void BM_WalkInCodeOrder(benchmark::State &state)
{
    const int records = int(state.range(0));
    for (auto _ : state)
        state.SetIterationTime(walk(records, true));
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_WalkInCodeOrder)->Arg(400000)->UseManualTime()->Unit(benchmark::kMillisecond);

void printGrowth(const char *what, const std::array<double, 3> &t, const char *target)
{
    std::printf("%s: %.3f ms at 100000, %.3f ms at 200000, %.3f ms at 400000; doubling ratios %.2f, %.2f "
                "(target: %s)\n",
                what, t[0] * 1e3, t[1] * 1e3, t[2] * 1e3, t[1] / t[0], t[2] / t[1], target);
    std::fflush(stdout);
}

void printWriteCost(const char *what, bool append)
{
    std::array<WriteCost, 3> costs;
    for (size_t i = 0; i < kSizes.size(); ++i)
        costs[i] = writeAndCommit(kSizes[i], append);
    std::printf("%s: %.3f / %.3f / %.3f ms at 100000 / 200000 / 400000, doubling ratios %.2f, %.2f; "
                "at 400000 %.0f bytes to index pages, %.0f bytes written in all per commit "
                "(target at 400000: under 2 ms, at most 65536 bytes to the index)\n",
                what, costs[0].seconds * 1e3, costs[1].seconds * 1e3, costs[2].seconds * 1e3,
                costs[1].seconds / costs[0].seconds, costs[2].seconds / costs[1].seconds, costs[2].indexBytes,
                costs[2].processBytes);
    std::fflush(stdout);
}

void printSharedIndexes()
{
    std::array<double, 3> t{};
    for (size_t i = 0; i < kSizes.size(); ++i)
        t[i] = openAndSeek(kSizes[i]);
    printGrowth("open with CDX + one seek", t, "at most 1.20 per doubling");

    for (size_t i = 0; i < kSizes.size(); ++i)
        t[i] = seekAfterForeignCommit(kSizes[i]);
    printGrowth("first seek after another process's commit", t, "at most 1.20 per doubling");

    printWriteCost("key update + commit", false);
    printWriteCost("append + commit", true);

    std::array<double, 3> natural{};
    for (size_t i = 0; i < kSizes.size(); ++i) {
        natural[i] = walk(kSizes[i], false);
        t[i] = walk(kSizes[i], true);
    }
    std::printf("walk in CODE_NR order / walk in record order: %.2f at 100000, %.2f at 200000, %.2f at 400000 "
                "(%.0f / %.0f ms at 400000; target: at most 3.00)\n",
                t[0] / natural[0], t[1] / natural[1], t[2] / natural[2], t[2] * 1e3, natural[2] * 1e3);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 6 && QByteArrayView(argv[1]) == "--foreign-commit")
        return foreignCommit(argv);
    // --registered-only: only the registered benchmarks (for a profiler), not the printed ratios.
    const bool registeredOnly = argc > 1 && QByteArrayView(argv[argc - 1]) == "--registered-only";
    if (registeredOnly)
        --argc;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (registeredOnly) {
        benchmark::Shutdown();
        return 0;
    }
    printDoubling("CDX tag UPPER(CODE_NR)", [](const QString &name, int) { return buildCodeOrder(name); });
    printDoubling("exact seeks on OBJ_ID", seekEveryHandle);
    printSharedIndexes();
    benchmark::Shutdown();
    return 0;
}
