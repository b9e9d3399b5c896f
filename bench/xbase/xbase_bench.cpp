// Reading and writing a balance table as the program does, each against an
// anchor measured in the same run, as medians of repeated runs:
//
//  - Scan at 100,000 and 1,000,000 records: every field of every record the
//    way the windows read it (texts trimmed, numbers as doubles) through the
//    typed accessors, against plain read() of the table file in 1 MiB blocks
//    (the limit the page cache sets) and against shapelib's
//    DBFReadStringAttribute/DBFReadDoubleAttribute walk. The same scan
//    through the QVariant accessors is printed for comparison.
//  - 100,000 appends on a shared open with a commit every 1,000 records,
//    against shapelib writing the same table.
//
// Build in Release (see README.md); "--benchmark_filter=Scan" runs the scans only.

#include "xbase/createtable.h"
#include "xbase/table.h"

#include "platform/winpath/winpath.h"

#include "balancetable.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <cstdio>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using xbasebench::kBalanceFields;

// Each append run writes 100,000 records and commits 100 times.
constexpr int kAppends = 100000;
constexpr int kCommitEvery = 1000;

// One record's values, in the order putRow and writeShapelib store them: values fill WERT1 to
// WERT3, number LFD_NUM and count ANZAHL.
struct Row
{
    QString code, text, handle, type;
    double area, count;
    int values[3], number;
};

// Depends only on i, so our layer and shapelib write identical rows. For i = 905: code "1005",
// area 2139.56, values 5, 35 and -1, number 905, count 6.25. Codes repeat every 900 rows.
Row rowOf(int i)
{
    return {QStringLiteral("%1").arg(1000 + i % 900), QStringLiteral("Allgemeines Wohngebiet, Teilfläche %1").arg(i),
            xbasebench::handleOf(i), QStringLiteral("Mehrfamilienhaus"), 1234.56 + i % 1000,
            double(i % 40) / 4, {i % 100, (i * 7) % 100, -1}, i % 10000};
}

// Positions are 1-based and follow kBalanceFields; LFD_NUM2 at position 9 is always 0.
void putRow(xbase::Table &t, const Row &row)
{
    t.setValue(1, row.code);
    t.setValue(2, row.text);
    t.setValue(3, row.area);
    t.setValue(4, row.values[0]);
    t.setValue(5, row.values[1]);
    t.setValue(6, row.values[2]);
    t.setValue(7, row.handle);
    t.setValue(8, row.number);
    t.setValue(9, 0);
    t.setValue(10, row.type);
    t.setValue(11, row.count);
}

// Appends records on a shared open without bulk mode, committing every kCommitEvery.
void appendShared(const QString &name, int records)
{
    // Created again on each call, so every timed run starts from an empty table.
    xbase::createTable(name, kBalanceFields, {xbase::MemoFormat::Fpt, true});
    xbase::Table t;
    t.open(name, xbase::OpenOptions().setShared(true));
    for (int i = 0; i < records; ++i) {
        t.append();
        putRow(t, rowOf(i));
        // Every record is saved, and every 1,000th one (i = 999, 1999 and so on) is followed by a
        // commit; with 100,000 records the last commit falls on the last record.
        t.save();
        if ((i + 1) % kCommitEvery == 0)
            t.commit();
    }
    t.close();
}

void writeShapelib(const QString &hostPath, int records)
{
    // Writes straight to a host path, with 0-based columns equal to putRow's positions minus one
    // and texts converted to Latin-1.
    DBFHandle dbf = DBFCreateEx(QFile::encodeName(hostPath).constData(), "LDID/87");
    for (const xbase::FieldDef &f : kBalanceFields)
        DBFAddNativeFieldType(dbf, f.name.toLatin1().constData(), f.type, f.length, f.decimals);
    for (int i = 0; i < records; ++i) {
        const Row row = rowOf(i);
        DBFWriteStringAttribute(dbf, i, 0, row.code.toLatin1().constData());
        DBFWriteStringAttribute(dbf, i, 1, row.text.toLatin1().constData());
        DBFWriteDoubleAttribute(dbf, i, 2, row.area);
        DBFWriteIntegerAttribute(dbf, i, 3, row.values[0]);
        DBFWriteIntegerAttribute(dbf, i, 4, row.values[1]);
        DBFWriteIntegerAttribute(dbf, i, 5, row.values[2]);
        DBFWriteStringAttribute(dbf, i, 6, row.handle.toLatin1().constData());
        DBFWriteIntegerAttribute(dbf, i, 7, row.number);
        DBFWriteIntegerAttribute(dbf, i, 8, 0);
        DBFWriteStringAttribute(dbf, i, 9, row.type.toLatin1().constData());
        DBFWriteDoubleAttribute(dbf, i, 10, row.count);
    }
    DBFClose(dbf);
}

// The table the scans read, SCAN_<records>, written once by our layer.
QString scanTable(int records)
{
    // One table per size for the whole process, shared by every scan benchmark and repetition, and
    // built on an exclusive open in bulk mode.
    static std::map<int, QString> made;
    auto it = made.find(records);
    if (it != made.end())
        return it->second;
    xbasebench::scratchFolder();
    const QString name = QStringLiteral("SCAN_%1").arg(records);
    xbase::createTable(name, kBalanceFields, {xbase::MemoFormat::Fpt, true});
    xbase::Table t;
    t.open(name, xbase::OpenOptions().setShared(false));
    t.setBulkMode(true);
    for (int i = 0; i < records; ++i) {
        t.append();
        putRow(t, rowOf(i));
    }
    t.close();
    return made[records] = name;
}

QByteArray hostPathOf(const QString &table)
{
    // The host file behind the table's name, for the readers that bypass our layer.
    return QFile::encodeName(winpath::resolve(table + QStringLiteral(".DBF")));
}

// Reads every field of every record with read(table, pos, type).
template <typename ReadField>
void scanEveryField(benchmark::State &state, ReadField read)
{
    const int records = int(state.range(0));
    const QString name = scanTable(records);
    for (auto _ : state) {
        xbase::Table t;
        // Opened inside the timed loop, so opening counts toward each scan.
        t.open(name, xbase::OpenOptions().setReadOnly());
        const int fields = t.fieldCount();
        qint64 seen = 0;
        for (t.goTop(); !t.isEof(); t.skip()) {
            for (int pos = 1; pos <= fields; ++pos)
                read(t, pos, kBalanceFields[pos - 1].type);
            ++seen;
        }
        // A short walk is reported as an error rather than as a fast run.
        if (seen != records)
            state.SkipWithError("wrong record count");
    }
    state.SetItemsProcessed(state.iterations() * records);
}

void BM_ScanTyped(benchmark::State &state)
{
    // Texts for character fields and doubles for every other field, through the typed accessors.
    scanEveryField(state, [](const xbase::Table &t, int pos, char type) {
        if (type == 'C')
            benchmark::DoNotOptimize(t.textAt(pos));
        else
            benchmark::DoNotOptimize(t.numberAt(pos));
    });
}

void BM_ScanVariant(benchmark::State &state)
{
    // The same choice through QVariant: the trimmed value as a string, or the value converted to a
    // double.
    scanEveryField(state, [](const xbase::Table &t, int pos, char type) {
        if (type == 'C')
            benchmark::DoNotOptimize(t.valueTrimmed(pos).toString());
        else
            benchmark::DoNotOptimize(t.value(pos).toDouble());
    });
}

void BM_ScanShapelib(benchmark::State &state)
{
    const int records = int(state.range(0));
    const QByteArray path = hostPathOf(scanTable(records));
    for (auto _ : state) {
        // Opened on every iteration, like the table in scanEveryField; records and fields are
        // 0-based here.
        DBFHandle dbf = DBFOpen(path.constData(), "rb");
        const int count = DBFGetRecordCount(dbf);
        const int fields = DBFGetFieldCount(dbf);
        for (int i = 0; i < count; ++i) {
            for (int f = 0; f < fields; ++f) {
                if (kBalanceFields[f].type == 'C')
                    benchmark::DoNotOptimize(DBFReadStringAttribute(dbf, i, f));
                else
                    benchmark::DoNotOptimize(DBFReadDoubleAttribute(dbf, i, f));
            }
        }
        DBFClose(dbf);
        if (count != records)
            state.SkipWithError("wrong record count");
    }
    state.SetItemsProcessed(state.iterations() * records);
}

// The whole table file through read() in 1 MiB blocks: no scan can beat this.
void BM_ReadFile(benchmark::State &state)
{
    const int records = int(state.range(0));
    const QByteArray path = hostPathOf(scanTable(records));
    // One 1 MiB buffer, allocated before timing and reused on every pass.
    std::vector<char> block(1 << 20);
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        qint64 total = 0;
        // Stops at end of file (0) or on an error (-1); a total of zero is reported as an error.
        for (ssize_t n; (n = ::read(fd, block.data(), block.size())) > 0;)
            total += n;
        ::close(fd);
        benchmark::DoNotOptimize(total);
        if (total == 0)
            state.SkipWithError("nothing read");
    }
    state.SetItemsProcessed(state.iterations() * records);
}

void BM_AppendShared(benchmark::State &state)
{
    // Maps and enters B: before appendShared creates APPEND there by name.
    xbasebench::scratchFolder();
    for (auto _ : state)
        appendShared(QStringLiteral("APPEND"), kAppends);
    state.SetItemsProcessed(state.iterations() * kAppends);
}

void BM_WriteShapelib(benchmark::State &state)
{
    // A host path, because shapelib writes the file itself and does not go through the drive
    // mapping.
    const QString path = xbasebench::scratchFolder() + QStringLiteral("/SHAPELIB.DBF");
    for (auto _ : state)
        writeShapelib(path, kAppends);
    state.SetItemsProcessed(state.iterations() * kAppends);
}

// Seven repetitions, so the median is the fourth-fastest run.
constexpr int kRepetitions = 7;

// Each size once, the smaller one with more iterations per repetition.
#define SCAN_BENCHMARK(function)                                                                                    \
    BENCHMARK(function)->Arg(100000)->Iterations(5)->Repetitions(kRepetitions)->ReportAggregatesOnly()->Unit(         \
        benchmark::kMillisecond);                                                                                   \
    BENCHMARK(function)->Arg(1000000)->Iterations(1)->Repetitions(kRepetitions)->ReportAggregatesOnly()->Unit(        \
        benchmark::kMillisecond)

// 100,000 records with five iterations per repetition and 1,000,000 with one; only aggregates are
// reported, and the ratios use the median.
SCAN_BENCHMARK(BM_ReadFile);
SCAN_BENCHMARK(BM_ScanTyped);
SCAN_BENCHMARK(BM_ScanShapelib);
// Only at 100,000, for the comparison line.
BENCHMARK(BM_ScanVariant)->Arg(100000)->Iterations(5)->Repetitions(kRepetitions)->ReportAggregatesOnly()->Unit(
    benchmark::kMillisecond);
// One full run per repetition and no Arg, so these names end in a bare slash.
BENCHMARK(BM_AppendShared)->Iterations(1)->Repetitions(kRepetitions)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteShapelib)->Iterations(1)->Repetitions(kRepetitions)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);

// Keeps the median time of each benchmark for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Keeps each median under "function/args", such as "BM_ScanTyped/100000", or
    // "BM_AppendShared/" when there are no args, then prints as the console reporter would.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                const std::string name = run.run_name.function_name + '/' + run.run_name.args;
                // Adjusted to each benchmark's unit, which is milliseconds for all of them here,
                // so the ratios need no conversion.
                medians[name] = run.GetAdjustedRealTime();
                cpuMedians[name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
    std::map<std::string, double> cpuMedians;
};

void printRatio(const RatioReporter &reporter, const std::string &what, const std::string &ours,
                const std::string &theirs, const char *reference, const char *target)
{
    // Prints nothing when either median is missing, as when --benchmark_filter=Scan drops the
    // append benchmarks, or when the reference is not positive. Example: medians of 30 ms against
    // 12 ms print 2.50.
    const auto a = reporter.medians.find(ours);
    const auto b = reporter.medians.find(theirs);
    if (a == reporter.medians.end() || b == reporter.medians.end() || b->second <= 0)
        return;
    // Both maps are filled together, so at() finds these entries; the floor of 1e-9 keeps a zero
    // processor time from dividing by zero.
    const double cpu = reporter.cpuMedians.at(ours) / std::max(1e-9, reporter.cpuMedians.at(theirs));
    std::printf("%s: %s / %s = %.2f, in processor time %.2f (%s)\n", what.c_str(), ours.c_str(), reference,
                a->second / b->second, cpu, target);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The reporter collects the medians and still prints the usual table.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nMedians of %d repetitions:\n", kRepetitions);
    // Two lines per size: one against plain read() and one against shapelib.
    for (const char *records : {"100000", "1000000"}) {
        const std::string n(records);
        printRatio(reporter, "scan " + n, "BM_ScanTyped/" + n, "BM_ReadFile/" + n, "read() in 1 MiB blocks",
                   "target: at most 3.00, goal 2.00");
        printRatio(reporter, "scan " + n, "BM_ScanTyped/" + n, "BM_ScanShapelib/" + n, "shapelib",
                   "target: at most 0.50");
    }
    printRatio(reporter, "scan 100000", "BM_ScanVariant/100000", "BM_ReadFile/100000", "read() in 1 MiB blocks",
               "the QVariant accessors, for comparison");
    // The names end in a slash to match the reporter's keys for benchmarks without Arg.
    printRatio(reporter, "100,000 appends, shared, commit every 1,000", "BM_AppendShared/", "BM_WriteShapelib/",
               "shapelib", "target: at most 1.50");
    benchmark::Shutdown();
    return 0;
}
