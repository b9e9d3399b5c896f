// Writes and scans a 100,000-record table of the balance-table structure with
// our table layer and with shapelib's DBF code (the reference), and prints how
// long ours takes relative to shapelib. A scan reads every field of every
// record as an application does: texts trimmed, numbers as doubles (ours
// through valueTrimmed(), shapelib's through its string and double readers).
// The scan is also set against reading the table file with plain read() in
// 1 MiB blocks, the limit the page cache sets.

#include "xbase/createtable.h"
#include "xbase/table.h"

#include "platform/winpath/winpath.h"

#include "balancetable.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <cstdio>
#include <map>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

using xbasebench::kBalanceFields;

constexpr int kRecords = 100000;

struct Row
{
    QString code, text, handle, type;
    double area, count;
    int values[3], number;
};

Row rowOf(int i)
{
    return {QStringLiteral("%1").arg(1000 + i % 900), QStringLiteral("Allgemeines Wohngebiet, Teilfläche %1").arg(i),
            xbasebench::handleOf(i), QStringLiteral("Mehrfamilienhaus"), 1234.56 + i % 1000,
            double(i % 40) / 4, {i % 100, (i * 7) % 100, -1}, i % 10000};
}

void writeOurs(const QString &name)
{
    xbase::createTable(name, kBalanceFields, {xbase::MemoFormat::Fpt, true});
    xbase::Table t;
    t.open(name);
    for (int i = 0; i < kRecords; ++i) {
        const Row row = rowOf(i);
        t.append();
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
    t.close();
}

void writeShapelib(const QString &hostPath)
{
    DBFHandle dbf = DBFCreateEx(QFile::encodeName(hostPath).constData(), "LDID/87");
    for (const xbase::FieldDef &f : kBalanceFields)
        DBFAddNativeFieldType(dbf, f.name.toLatin1().constData(), f.type, f.length, f.decimals);
    for (int i = 0; i < kRecords; ++i) {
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

// The table both scans read, written once by our layer.
const QString &scanTable()
{
    static const QString name = [] {
        xbasebench::scratchFolder();
        writeOurs(QStringLiteral("SCAN"));
        return QStringLiteral("SCAN");
    }();
    return name;
}

void BM_WriteOurs(benchmark::State &state)
{
    xbasebench::scratchFolder();
    for (auto _ : state)
        writeOurs(QStringLiteral("OURS"));
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_WriteShapelib(benchmark::State &state)
{
    const QString path = xbasebench::scratchFolder() + QStringLiteral("/SHAPELIB.DBF");
    for (auto _ : state)
        writeShapelib(path);
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_ScanOurs(benchmark::State &state)
{
    const QString &name = scanTable();
    for (auto _ : state) {
        xbase::Table t;
        t.open(name, xbase::OpenOptions().setReadOnly());
        const int fields = t.fieldCount();
        qint64 records = 0;
        for (t.goTop(); !t.isEof(); t.skip()) {
            for (int pos = 1; pos <= fields; ++pos) {
                if (kBalanceFields[pos - 1].type == 'C')
                    benchmark::DoNotOptimize(t.valueTrimmed(pos).toString());
                else
                    benchmark::DoNotOptimize(t.value(pos).toDouble());
            }
            ++records;
        }
        if (records != kRecords)
            state.SkipWithError("wrong record count");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_ScanShapelib(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(winpath::resolve(scanTable() + QStringLiteral(".DBF")));
    for (auto _ : state) {
        DBFHandle dbf = DBFOpen(path.constData(), "rb");
        const int records = DBFGetRecordCount(dbf);
        const int fields = DBFGetFieldCount(dbf);
        for (int i = 0; i < records; ++i) {
            for (int f = 0; f < fields; ++f) {
                if (kBalanceFields[f].type == 'C')
                    benchmark::DoNotOptimize(DBFReadStringAttribute(dbf, i, f));
                else
                    benchmark::DoNotOptimize(DBFReadDoubleAttribute(dbf, i, f));
            }
        }
        DBFClose(dbf);
        if (records != kRecords)
            state.SkipWithError("wrong record count");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

// The whole table file through read() in 1 MiB blocks: no scan can beat this.
void BM_ReadFile(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(winpath::resolve(scanTable() + QStringLiteral(".DBF")));
    std::vector<char> block(1 << 20);
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        qint64 total = 0;
        for (ssize_t n; (n = ::read(fd, block.data(), block.size())) > 0;)
            total += n;
        ::close(fd);
        benchmark::DoNotOptimize(total);
        if (total == 0)
            state.SkipWithError("nothing read");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(BM_WriteOurs)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteShapelib)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScanOurs)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ScanShapelib)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond)->Iterations(10);

// Keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

void printRatio(const RatioReporter &reporter, const char *what, const std::string &ours, const std::string &theirs,
                const char *reference = "shapelib")
{
    const auto a = reporter.times.find(ours);
    const auto b = reporter.times.find(theirs);
    if (a != reporter.times.end() && b != reporter.times.end() && b->second > 0)
        std::printf("%s: ours / %s = %.2f\n", what, reference, a->second / b->second);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "write 100,000 records", "BM_WriteOurs/iterations:3", "BM_WriteShapelib/iterations:3");
    printRatio(reporter, "scan 100,000 records (target: at most 1.50)", "BM_ScanOurs/iterations:10",
               "BM_ScanShapelib/iterations:10");
    printRatio(reporter, "scan 100,000 records", "BM_ScanOurs/iterations:10", "BM_ReadFile/iterations:10",
               "read() of the file in 1 MiB blocks");
    benchmark::Shutdown();
    return 0;
}
