// The program's start to the first paint of its shell window, against an
// empty QMainWindow started the same way: both on the platform that
// QT_QPA_PLATFORM names (offscreen when none), each started anew per
// repetition and ended once it reported its first paint (the variable
// KORVANEL_REPORT_FIRST_PAINT asks for the line). The program runs on a fresh
// prefix after one warm-up start; the prefix gets the CAD system's support
// path a confirmed first start leaves, so that no message box waits. Prints
// the medians' ratios of time, of processor time and of peak memory (VmHWM),
// each taken at the first paint, and of the shared libraries mapped then.

#include "cadsim/installation.h"
#include "platform/registry/registry.h"
#include "platform/winpath/prefix.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <unistd.h>

namespace {

constexpr int kRepetitions = 7;
constexpr int kTimeoutMs = 60000;

struct Start
{
    double seconds = 0;
    double processorMs = 0;
    double peakMiB = 0;
    int libraries = 0;
    QString failure;
};

// The peak resident memory of a running process in MiB.
double peakMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// The processor time a running process has used so far (user and system, all
// threads), in ms: on a busy machine it says more than the time on the clock.
double processorMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // "pid (name) state ppid ...": utime and stime are the 14th and 15th fields.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (rest.size() < 13)
        return 0;
    return (rest[11].toDouble() + rest[12].toDouble()) * 1000.0 / double(::sysconf(_SC_CLK_TCK));
}

// The shared libraries and plugins a running process has mapped: each file
// ending in .so or with .so. in its name counted once.
int libraryCount(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    QSet<QByteArray> files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray file = line.mid(slash);
        if (file.endsWith(".so") || file.contains(".so."))
            files.insert(file);
    }
    return int(files.size());
}

// Starts a program, waits for its first-paint line, notes time and memory and ends it.
Start startOnce(const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("KORVANEL_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    Start start;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    QByteArray out;
    while (!out.contains("korvanel: first paint\n")) {
        if (!process.waitForReadyRead(int(std::max<qint64>(1, kTimeoutMs - timer.elapsed())))) {
            start.failure = QStringLiteral("%1 reported no first paint (a message box waiting?)").arg(program);
            break;
        }
        out += process.readAllStandardOutput();
    }
    start.seconds = double(timer.nsecsElapsed()) / 1e9;
    start.peakMiB = peakMiB(process.processId());
    start.processorMs = processorMs(process.processId());
    start.libraries = libraryCount(process.processId());
    process.kill();
    process.waitForFinished();
    return start;
}

// A fresh prefix with the installation template and the CAD system's support
// path extended as the first start would extend it.
QString freshPrefix()
{
    static QTemporaryDir folder;
    static const QString prefix = [] {
        // BENCH_START_PREFIX keeps the prefix where it says, for a profiler's run of the same start.
        const QString path = qEnvironmentVariableIsEmpty("BENCH_START_PREFIX")
                                 ? folder.path() + QStringLiteral("/prefix")
                                 : qEnvironmentVariable("BENCH_START_PREFIX");
        kv::Prefix::setPath(path);
        QString error;
        if (!kv::Prefix::ensure(&error))
            std::fprintf(stderr, "prefix: %s\n", qPrintable(error));
        cadsim::Installation cad(kv::Registry::instance(), cadsim::Release::R15);
        cad.write();
        const QString profile = cad.startProfile();
        cad.setProfileValue(profile, cadsim::Installation::kSupportPathValue,
                            QStringLiteral("C:\\ZONARA\\SYS;C:\\ZONARA\\PRG;C:\\ZONARA\\GFK;C:\\ZONARA\\USR;"
                                           "C:\\ZONARA\\MNU;")
                                + cad.profileValue(profile, cadsim::Installation::kSupportPathValue));
        return path;
    }();
    return prefix;
}

void runStarts(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    for (auto _ : state) {
        const Start start = startOnce(program, arguments);
        if (!start.failure.isEmpty()) {
            state.SkipWithError(qPrintable(start.failure));
            break;
        }
        state.SetIterationTime(start.seconds);
        state.counters["peak_MiB"] = start.peakMiB;
        state.counters["processor_ms"] = start.processorMs;
        state.counters["libraries"] = start.libraries;
    }
}

void BM_StartProgram(benchmark::State &state)
{
    const QStringList arguments{QStringLiteral("--prefix=") + freshPrefix()};
    static const bool warm = [&] { return startOnce(QStringLiteral(KORVANEL_PROGRAM), arguments).failure.isEmpty(); }();
    if (!warm) {
        state.SkipWithError("the warm-up start reported no first paint");
        return;
    }
    runStarts(state, QStringLiteral(KORVANEL_PROGRAM), arguments);
}

void BM_StartEmptyWindow(benchmark::State &state)
{
    static const bool warm = startOnce(QStringLiteral(EMPTY_WINDOW_PROGRAM), {}).failure.isEmpty();
    Q_UNUSED(warm)
    runStarts(state, QStringLiteral(EMPTY_WINDOW_PROGRAM), {});
}

void BM_StartTextWindow(benchmark::State &state)
{
    const QStringList arguments{QStringLiteral("--text")};
    static const bool warm = startOnce(QStringLiteral(EMPTY_WINDOW_PROGRAM), arguments).failure.isEmpty();
    Q_UNUSED(warm)
    runStarts(state, QStringLiteral(EMPTY_WINDOW_PROGRAM), arguments);
}

BENCHMARK(BM_StartEmptyWindow)->Iterations(1)->Repetitions(kRepetitions)->UseManualTime()->ReportAggregatesOnly()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_StartTextWindow)->Iterations(1)->Repetitions(kRepetitions)->UseManualTime()->ReportAggregatesOnly()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_StartProgram)->Iterations(1)->Repetitions(kRepetitions)->UseManualTime()->ReportAggregatesOnly()->Unit(
    benchmark::kMillisecond);

// Keeps the median time and peak memory of each benchmark.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
                const auto peak = run.counters.find("peak_MiB");
                if (peak != run.counters.end())
                    peaks[run.run_name.function_name] = peak->second.value;
                const auto processor = run.counters.find("processor_ms");
                if (processor != run.counters.end())
                    processorTimes[run.run_name.function_name] = processor->second.value;
                const auto mapped = run.counters.find("libraries");
                if (mapped != run.counters.end())
                    libraries[run.run_name.function_name] = mapped->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::map<std::string, double> peaks;
    std::map<std::string, double> processorTimes;
    std::map<std::string, double> libraries;
};

void printRatio(const char *what, const std::map<std::string, double> &values, const char *target,
                const char *benchmark = "BM_StartProgram", const char *name = "program")
{
    const auto ours = values.find(benchmark);
    const auto empty = values.find("BM_StartEmptyWindow");
    if (ours != values.end() && empty != values.end() && empty->second > 0)
        std::printf("%s: %s %.1f / empty main window %.1f = %.2f (%s)\n", what, name, ours->second, empty->second,
                    ours->second / empty->second, target);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nMedians of %d starts each, on %s:\n", kRepetitions,
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "offscreen" : qgetenv("QT_QPA_PLATFORM").constData());
    printRatio("start to the first paint (ms)", reporter.times, "target: at most 1.50");
    printRatio("processor time to the first paint (ms)", reporter.processorTimes, "the same, less sensitive to load");
    printRatio("peak memory at the first paint (MiB)", reporter.peaks, "target: at most 1.50");
    printRatio("shared libraries mapped at the first paint", reporter.libraries, "what the start loads");
    const char *text = "the empty window with one menu and a status text";
    printRatio("start to the first paint (ms)", reporter.times, "for reference", "BM_StartTextWindow", text);
    printRatio("peak memory at the first paint (MiB)", reporter.peaks, "for reference", "BM_StartTextWindow", text);
    benchmark::Shutdown();
    return 0;
}
