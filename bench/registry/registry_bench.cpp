// The registry store reading user.reg with one key of n values, and with one
// key of n subkeys (a value each), for n = 12,800, 25,600 and 51,200: the time
// from a fresh handle's first call until the last value is found, which reads
// and parses the whole file. Every line finds its key and value by name; that
// must not walk the names read before it.
//
// Prints, per kind, the median time and the time for twice the entries over the
// time for the entries (target: at most 2.3; quadratic shows as 4), in real
// time and in the processor time of the reading thread, which other work on a
// busy machine sways less.

#include "benchsupport.h"

#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kRepetitions = 9;
const QString kKey = QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Bench");

// The file as the program writes it: CRLF, a key per section.
QByteArray fileOf(int count, bool subkeys)
{
    const QByteArray section = "[HKEY_CURRENT_USER\\" + kKey.toLatin1();
    QByteArray text = "REGEDIT4\r\n\r\n" + section + "]\r\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (subkeys)
            text += "\r\n" + section + "\\Projekt" + n + "]\r\n\"Pfad\"=\"C:\\\\ZONARA\\\\PROJEKTE\\\\" + n + "\\\\\"\r\n";
        else
            text += "\"Projekt" + n + "\"=\"C:\\\\ZONARA\\\\PROJEKTE\\\\" + n + "\\\\\"\r\n";
    }
    return text;
}

void BM_Read(benchmark::State &state, bool subkeys)
{
    const int count = int(state.range(0));
    QTemporaryDir dir;
    QFile file(dir.path() + QStringLiteral("/user.reg"));
    const QByteArray bytes = fileOf(count, subkeys);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    file.close();
    const QString last = QStringLiteral("Projekt%1").arg(count - 1);
    double processorSeconds = 0;
    for (auto _ : state) {
        const double start = benchsupport::threadSeconds();
        kv::Registry registry(dir.path());
        const QVariant value = subkeys ? registry.value(kv::RegRoot::CurrentUser, kKey + u'\\' + last, QStringLiteral("Pfad"))
                                       : registry.value(kv::RegRoot::CurrentUser, kKey, last);
        if (!value.isValid()) {
            state.SkipWithError("the last value is not found");
            break;
        }
        benchmark::DoNotOptimize(value);
        processorSeconds += benchsupport::threadSeconds() - start;
    }
    state.counters["bytes"] = double(bytes.size());
    state.counters["cpu_ms"] = benchmark::Counter(processorSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void BM_ReadValues(benchmark::State &state)
{
    BM_Read(state, false);
}

void BM_ReadSubkeys(benchmark::State &state)
{
    BM_Read(state, true);
}

BENCHMARK(BM_ReadValues)->Arg(12800)->Arg(25600)->Arg(51200)->Repetitions(kRepetitions)->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSubkeys)->Arg(12800)->Arg(25600)->Arg(51200)->Repetitions(kRepetitions)->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchsupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nuser.reg read by a fresh handle, medians of %d, load %s\n", kRepetitions,
                qPrintable(benchsupport::loadAverages()));
    std::printf("%8s %8s %10s %10s %10s %10s\n", "n", "entries", "ms", "t(2n)/t(n)", "cpu ms", "t(2n)/t(n)");
    for (const char *kind : {"Values", "Subkeys"}) {
        double previous = 0;
        double previousCpu = 0;
        for (const int n : {12800, 25600, 51200}) {
            const std::string name = std::string("BM_Read") + kind + "/" + std::to_string(n);
            const double time = reporter.time(name);
            const double cpu = reporter.counter(name, "cpu_ms");
            std::printf("%8d %8s %10.1f %10s %10.1f %10s\n", n, kind, time,
                        previous > 0 ? qPrintable(benchsupport::ratio(time, previous)) : "", cpu,
                        previousCpu > 0 ? qPrintable(benchsupport::ratio(cpu, previousCpu)) : "");
            previous = time;
            previousCpu = cpu;
        }
    }
    std::printf("target: t(2n)/t(n) at most 2.3\n");
    benchmark::Shutdown();
    return 0;
}
