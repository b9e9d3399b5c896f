// The schema evaluation, with its print list, over 10,000, 100,000 and
// 1,000,000 balance rows and twice each, against a schema of 200 elements
// (the sum node, 49 groups up to five deep, 150 areas); 5 % of the rows have
// a key number the schema does not know. The reference in the same run is one
// hash look-up of the key number per row.
//
// The rows come in key-number order, as the viewer reads its table, and then
// in no order (the key numbers drawn at random), where each step of the tree's
// walk lands on another part of memory. Prints, per size, the median time per
// row, the ratio of the time for twice the rows to the time for the rows
// (linear stays near 2, quadratic shows as 4; the target is at most 2.0) and
// the ratio to the reference.
// --registered-only runs the registered benchmarks alone (for a profiler);
// "--once <rows>" evaluates once, for an instruction count that a shared
// machine cannot disturb:
//   valgrind --tool=callgrind --toggle-collect='balances::evaluateSchema*'
//            bench_balances_evaluation --once 100000
//
// Freed memory is kept for the next repetition instead of being given back
// and faulted in afresh, which on a virtual machine costs more than the work
// measured and varies with the neighbours' load.
//
// First, before the memory is kept that way, the evaluation of 1,000,000 rows
// with glibc's defaults, as the viewer evaluates again (one evaluation whose
// memory serves the next) and anew each time; then the same with the memory
// kept. Prints the ratios (target for evaluating again: at most 1.3).

#include "benchschema.h"
#include "benchsupport.h"

#include "balances/services/schemaevaluation.h"

#include <QCoreApplication>
#include <QHash>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <malloc.h>
#include <optional>
#include <cstdio>
#include <vector>

namespace {

using balances::BalanceRow;
using balances::SchemaElement;

// Rows as the reader gives them, each with texts of its own made in the
// order of the rows: in key-number order, or with the key numbers as drawn.
QList<BalanceRow> rows(int count, bool inKeyOrder = true)
{
    std::vector<QString> codes;
    codes.reserve(size_t(count));
    quint32 seed = 12345;
    for (int i = 0; i < count; ++i)
        codes.push_back(balancebench::drawnKeyNumber(seed));
    if (inKeyOrder)
        std::sort(codes.begin(), codes.end());
    QList<BalanceRow> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        BalanceRow row;
        row.code = QString(codes[size_t(i)].constData(), codes[size_t(i)].size()); // a text of its own
        row.name = QStringLiteral("Allgemeines Wohngebiet, Teilfläche %1").arg(i);
        row.amount = 100 + (quint32(i) * 2654435761u >> 4) % 10000000;
        row.objectId = QString::number(0x2A0000 + i, 16).toUpper();
        result.append(std::move(row));
    }
    return result;
}

QHash<QString, int> areaHash()
{
    QHash<QString, int> hash;
    for (int area = 0; area < balancebench::kAreas; ++area)
        hash.insert(balancebench::areaCode(area), area);
    return hash;
}

// The processor time of this thread: on a shared machine the time spent
// waiting for a processor would swamp the figures.
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double evaluate(const QList<BalanceRow> &table, const QList<SchemaElement> &elements)
{
    const double start = cpuSeconds();
    balances::SchemaEvaluation result = balances::evaluateSchema(table, elements, 2);
    const double seconds = cpuSeconds() - start;
    benchmark::DoNotOptimize(result);
    return seconds;
}

// Evaluates again with an evaluation that has evaluated before, as the viewer does.
double evaluateAgain(balances::SchemaEvaluation &evaluation, const QList<BalanceRow> &table,
                     const QList<SchemaElement> &elements)
{
    const double start = cpuSeconds();
    evaluation.evaluate(table, elements, 2);
    const double seconds = cpuSeconds() - start;
    benchmark::DoNotOptimize(evaluation);
    return seconds;
}

double lookUp(const QList<BalanceRow> &table, const QHash<QString, int> &hash)
{
    const double start = cpuSeconds();
    qint64 found = 0;
    for (const BalanceRow &row : table)
        found += hash.value(row.code, -1);
    benchmark::DoNotOptimize(found);
    return cpuSeconds() - start;
}

void BM_Evaluation(benchmark::State &state)
{
    const QList<SchemaElement> elements = balancebench::schemaElements();
    const QList<BalanceRow> table = rows(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(evaluate(table, elements));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Evaluation)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HashLookUp(benchmark::State &state)
{
    const QHash<QString, int> hash = areaHash();
    const QList<BalanceRow> table = rows(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(lookUp(table, hash));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HashLookUp)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// At least 9 repetitions, and at least two million rows evaluated per size.
int repetitionsFor(int rows)
{
    return std::max(9, 2'000'000 / rows);
}

// Medians over repetitions in which n and 2n rows are evaluated and looked up
// back to back, so that both meet the machine in the same state; the doubling
// ratio is the median of the repetitions' own ratios.
struct Doubling
{
    double evaluation = 0; // seconds for n rows
    double evaluationTwice = 0;
    double reference = 0;
    double referenceTwice = 0;
    double ratio = 0; // t(2n) / t(n)
};

Doubling timeDoubling(int n, bool inKeyOrder)
{
    const QList<SchemaElement> elements = balancebench::schemaElements();
    const QHash<QString, int> hash = areaHash();
    const QList<BalanceRow> once = rows(n, inKeyOrder);
    const QList<BalanceRow> twice = rows(2 * n, inKeyOrder);
    evaluate(twice, elements); // warm-up: the memory the repetitions use
    std::vector<double> evaluation, evaluationTwice, reference, referenceTwice, ratio;
    for (int i = 0, count = repetitionsFor(n); i < count; ++i) {
        evaluation.push_back(evaluate(once, elements));
        evaluationTwice.push_back(evaluate(twice, elements));
        reference.push_back(lookUp(once, hash));
        referenceTwice.push_back(lookUp(twice, hash));
        ratio.push_back(evaluationTwice.back() / evaluation.back());
    }
    return {median(evaluation), median(evaluationTwice), median(reference), median(referenceTwice), median(ratio)};
}

void printDoubling(bool inKeyOrder)
{
    std::printf("\nschema evaluation with print list (200 elements, 5 %% undefined), rows %s;\n"
                "processor time of the thread, medians of max(9, 2000000 / n) repetitions of n and 2n back to back\n",
                inKeyOrder ? "in key-number order" : "in no order");
    std::printf("%10s %14s %14s %12s %16s\n", "rows", "ns/row", "ref ns/row", "t(2n)/t(n)", "evaluation/ref");
    for (const int n : {10'000, 100'000, 1'000'000}) {
        const Doubling d = timeDoubling(n, inKeyOrder);
        std::printf("%10d %14.1f %14.1f %12s %16.1f\n", n, d.evaluation / n * 1e9, d.reference / n * 1e9, "",
                    d.evaluation / d.reference);
        std::printf("%10d %14.1f %14.1f %12.2f %16.1f\n", 2 * n, d.evaluationTwice / (2 * n) * 1e9,
                    d.referenceTwice / (2 * n) * 1e9, d.ratio, d.evaluationTwice / d.referenceTwice);
        std::fflush(stdout);
    }
    std::printf("target: t(2n)/t(n) at most 2.0 (quadratic shows as 4)\n");
}

// Medians of the evaluation of a million rows evaluated again and anew.
struct MillionRows
{
    double again = 0;
    double anew = 0;
};

MillionRows timeMillionRows(const QList<BalanceRow> &table, const QList<SchemaElement> &elements)
{
    balances::SchemaEvaluation evaluation;
    evaluateAgain(evaluation, table, elements);
    std::vector<double> again, anew;
    for (int i = 0; i < 9; ++i) {
        again.push_back(evaluateAgain(evaluation, table, elements));
        anew.push_back(evaluate(table, elements));
    }
    return {median(again), median(anew)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool measureDefaults = !(argc == 3 && QByteArrayView(argv[1]) == "--once")
                                 && !(argc > 1 && QByteArrayView(argv[argc - 1]) == "--registered-only");
    MillionRows defaults, kept;
    const QList<SchemaElement> elements = balancebench::schemaElements();
    std::optional<QList<BalanceRow>> million;
    if (measureDefaults) {
        million = rows(1'000'000);
        defaults = timeMillionRows(*million, elements);
    }
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    if (measureDefaults)
        kept = timeMillionRows(*million, elements);
    million.reset();
    if (argc == 3 && QByteArrayView(argv[1]) == "--once") {
        const QList<BalanceRow> table = rows(QByteArray(argv[2]).toInt());
        std::printf("%.3f ms\n", evaluate(table, balancebench::schemaElements()) * 1e3);
        return 0;
    }
    const bool registeredOnly = argc > 1 && QByteArrayView(argv[argc - 1]) == "--registered-only";
    if (registeredOnly)
        --argc;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (!registeredOnly) {
        printDoubling(true);
        printDoubling(false);
        std::printf("\nschema evaluation of 1000000 rows in key order, processor time, medians of 9; load %s\n"
                    "%-40s %12s %12s %8s\n",
                    qPrintable(benchsupport::loadAverages()), "", "defaults ms", "kept ms", "ratio");
        std::printf("%-40s %12.1f %12.1f %8.2f  (target: at most 1.30)\n", "evaluated again (as the viewer does)",
                    defaults.again * 1e3, kept.again * 1e3, defaults.again / kept.again);
        std::printf("%-40s %12.1f %12.1f %8.2f  (reference)\n", "evaluated anew", defaults.anew * 1e3,
                    kept.anew * 1e3, defaults.anew / kept.anew);
    }
    benchmark::Shutdown();
    return 0;
}
