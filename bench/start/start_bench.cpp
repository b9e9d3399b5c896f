// The program's start to the first paint of its shell, by the size of its
// register (10, 1,000 and 10,000 projects, each with its drawings folder on
// disk), against two anchors started the same way: an empty QMainWindow, and
// a comparable minimal shell the benchmark builds itself (minimalshell.cpp: a
// menu bar of 9 menus, two tool bars of SVG icons, a status bar, an MDI area
// and a tree view). Each runs on the platform that QT_QPA_PLATFORM names
// (offscreen when none), anew per repetition, and ends once it reported its
// first paint (the variable KORVANEL_REPORT_FIRST_PAINT asks for the line,
// which carries the process's peak memory, VmHWM, and processor time at that
// moment). The program runs on a fresh prefix per size after one warm-up
// start; the prefix gets the CAD system's support path a confirmed first
// start leaves, so that no message box waits.
//
// The program paints its shell first and opens the project explorer after
// that paint; it reports the explorer's first paint too. That moment is set
// against the comparable shell holding the same projects in its tree (six
// folders each) and list, filled before it shows, as a plain Qt program
// fills its views.
//
// Prints the medians' ratios of time, processor time and peak memory at the
// first paint against both anchors, at the explorer's paint against the
// filled shell, and the shared libraries mapped at the first paint.

#include "benchsupport.h"

#include "cadsim/installation.h"
#include "platform/registry/registry.h"
#include "platform/winpath/prefix.h"
#include "platform/winpath/winpath.h"
#include "tables/chkprojektdb.h"
#include "tables/ensuredictionarytables.h"
#include "tables/pm_db.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

constexpr int kRepetitions = 7;
constexpr int kTimeoutMs = 120000;
const QByteArray kFirstPaint = "korvanel: first paint";
const QByteArray kExplorerPaint = "korvanel: project explorer painted";

// One reported moment of a start: when it came, and the process's figures then.
struct Moment
{
    double seconds = 0;
    double processorMs = 0;
    double peakMiB = 0;
};

struct Start
{
    std::map<QByteArray, Moment> moments;
    int libraries = 0;
    QString failure;
};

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

// A reported line: "<moment> peak_kib=<n> cpu_ms=<n>".
Moment momentOf(const QByteArray &line, double seconds)
{
    Moment moment;
    moment.seconds = seconds;
    for (const QByteArray &word : line.split(' ')) {
        if (word.startsWith("peak_kib="))
            moment.peakMiB = word.mid(9).toDouble() / 1024;
        else if (word.startsWith("cpu_ms="))
            moment.processorMs = word.mid(7).toDouble();
    }
    return moment;
}

// Starts a program, waits for the lines of the moments in their order, notes
// each and the libraries mapped at the first, and ends it.
Start startOnce(const QString &program, const QStringList &arguments, const QList<QByteArray> &moments)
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
    for (const QByteArray &moment : moments) {
        qsizetype at = -1;
        while ((at = out.indexOf(moment + ' ')) < 0 || out.indexOf('\n', at) < 0) {
            if (!process.waitForReadyRead(int(std::max<qint64>(1, kTimeoutMs - timer.elapsed())))) {
                start.failure = QStringLiteral("%1 reported no \"%2\" (a message box waiting?)")
                                    .arg(program, QString::fromLatin1(moment));
                process.kill();
                process.waitForFinished();
                return start;
            }
            out += process.readAllStandardOutput();
        }
        start.moments[moment] = momentOf(out.mid(at, out.indexOf('\n', at) - at), double(timer.nsecsElapsed()) / 1e9);
        if (moment == moments.first())
            start.libraries = libraryCount(process.processId());
    }
    process.kill();
    process.waitForFinished();
    return start;
}

// A prefix with the installation template, the CAD system's support path
// extended as the first start would extend it, and a register of projects
// whose drawings folders are on disk.
QString prefixWith(int projects)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir> &folder = folders[projects];
    if (folder)
        return folder->path() + QStringLiteral("/prefix");
    folder = std::make_unique<QTemporaryDir>();
    // BENCH_START_PREFIX keeps the prefix where it says, for a profiler's run of the same start.
    const QString path = qEnvironmentVariableIsEmpty("BENCH_START_PREFIX")
                             ? folder->path() + QStringLiteral("/prefix")
                             : qEnvironmentVariable("BENCH_START_PREFIX") + u'-' + QString::number(projects);
    winpath::Environment::instance().reset();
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
    tables::ensureDictionaryTables();
    CHKPROJEKTDB();
    const QString zonara = winpath::resolve(QStringLiteral("C:\\ZONARA\\"));
    PM_DB table;
    for (int i = 1; i <= projects; ++i) {
        const QString name = QStringLiteral("PROJEKT %1").arg(i, 5, 10, QLatin1Char('0'));
        QDir().mkpath(zonara + QStringLiteral("/PROJEKTE/") + name + QStringLiteral("/DWG"));
        table.Append();
        table.FieldPut(u"P_NR", 1000 + i);
        table.FieldPut(u"P_NAME", name);
        table.FieldPut(u"Z_PFAD", QStringLiteral("C:\\ZONARA\\PROJEKTE\\") + name + QStringLiteral("\\DWG\\"));
        table.SaveRecord();
    }
    table.Close();
    winpath::Environment::instance().reset();
    kv::Prefix::clearPath();
    return path;
}

void runStarts(benchmark::State &state, const QString &program, const QStringList &arguments,
               const QList<QByteArray> &moments = {kFirstPaint})
{
    // One start first, that the files are in the page cache for the measured ones.
    static std::map<QString, QString> warmed; // program and arguments -> the warm start's failure
    const QString key = program + u' ' + arguments.join(u' ');
    if (!warmed.count(key))
        warmed[key] = startOnce(program, arguments, moments).failure;
    if (!warmed[key].isEmpty()) {
        state.SkipWithError(qPrintable(warmed[key]));
        return;
    }
    for (auto _ : state) {
        const Start start = startOnce(program, arguments, moments);
        if (!start.failure.isEmpty()) {
            state.SkipWithError(qPrintable(start.failure));
            break;
        }
        const Moment &first = start.moments.at(moments.first());
        state.SetIterationTime(first.seconds);
        state.counters["peak_MiB"] = first.peakMiB;
        state.counters["processor_ms"] = first.processorMs;
        state.counters["libraries"] = start.libraries;
        if (moments.size() > 1) {
            const Moment &last = start.moments.at(moments.last());
            state.counters["explorer_ms"] = last.seconds * 1000;
            state.counters["explorer_peak_MiB"] = last.peakMiB;
            state.counters["explorer_processor_ms"] = last.processorMs;
        }
    }
}

void BM_StartProgram(benchmark::State &state)
{
    const QStringList arguments{QStringLiteral("--prefix=") + prefixWith(int(state.range(0)))};
    runStarts(state, QStringLiteral(KORVANEL_PROGRAM), arguments, {kFirstPaint, kExplorerPaint});
}

void BM_StartEmptyWindow(benchmark::State &state)
{
    runStarts(state, QStringLiteral(EMPTY_WINDOW_PROGRAM), {});
}

void BM_StartTextWindow(benchmark::State &state)
{
    runStarts(state, QStringLiteral(EMPTY_WINDOW_PROGRAM), {QStringLiteral("--text")});
}

void BM_StartComparableShell(benchmark::State &state)
{
    runStarts(state, QStringLiteral(MINIMAL_SHELL_PROGRAM),
              {QStringLiteral("--projects"), QString::number(state.range(0))});
}

constexpr int kSizes[] = {10, 1000, 10000};

void sizes(benchmark::internal::Benchmark *benchmark)
{
    for (const int size : kSizes)
        benchmark->Arg(size);
}

#define START_BENCHMARK(function) \
    BENCHMARK(function)->Iterations(1)->Repetitions(kRepetitions)->UseManualTime()->ReportAggregatesOnly()->Unit( \
        benchmark::kMillisecond)

START_BENCHMARK(BM_StartEmptyWindow);
START_BENCHMARK(BM_StartTextWindow);
START_BENCHMARK(BM_StartComparableShell)->Arg(0)->Apply(sizes);
START_BENCHMARK(BM_StartProgram)->Apply(sizes);

void line(const char *what, double ours, double anchor, const char *target)
{
    std::printf("  %-44s %9.1f / %9.1f = %5s  (%s)\n", what, ours, anchor,
                qPrintable(benchsupport::ratio(ours, anchor)), target);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchsupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nMedians of %d starts each, on %s; load %s\n", kRepetitions,
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "offscreen" : qgetenv("QT_QPA_PLATFORM").constData(),
                qPrintable(benchsupport::loadAverages()));
    const std::string empty = "BM_StartEmptyWindow";
    const std::string shell = "BM_StartComparableShell/0";
    std::printf("  empty main window: %.1f ms, %.1f MiB; comparable shell: %.1f ms, %.1f MiB; with one menu and a "
                "status text: %.1f ms\n",
                reporter.time(empty), reporter.counter(empty, "peak_MiB"), reporter.time(shell),
                reporter.counter(shell, "peak_MiB"), reporter.time("BM_StartTextWindow"));
    for (const int size : kSizes) {
        const std::string program = "BM_StartProgram/" + std::to_string(size);
        const std::string listing = "BM_StartComparableShell/" + std::to_string(size);
        if (reporter.time(program) <= 0)
            continue;
        std::printf("register of %d projects (program / anchor):\n", size);
        line("first paint, ms, against the comparable shell", reporter.time(program), reporter.time(shell),
             "target: at most 1.50");
        line("peak memory at the first paint, MiB", reporter.counter(program, "peak_MiB"),
             reporter.counter(shell, "peak_MiB"), "target: at most 1.50");
        line("processor time to the first paint, ms", reporter.counter(program, "processor_ms"),
             reporter.counter(shell, "processor_ms"), "the same, less sensitive to load");
        line("first paint, ms, against the empty window", reporter.time(program), reporter.time(empty), "reference");
        line("peak memory, MiB, against the empty window", reporter.counter(program, "peak_MiB"),
             reporter.counter(empty, "peak_MiB"), "reference");
        line("shared libraries mapped at the first paint", reporter.counter(program, "libraries"),
             reporter.counter(shell, "libraries"), "what the start loads");
        line("explorer painted, ms, against the filled shell", reporter.counter(program, "explorer_ms"),
             reporter.time(listing), "the register listed");
        line("peak memory then, MiB, against the filled shell", reporter.counter(program, "explorer_peak_MiB"),
             reporter.counter(listing, "peak_MiB"), "the register listed");
    }
    benchmark::Shutdown();
    return 0;
}
