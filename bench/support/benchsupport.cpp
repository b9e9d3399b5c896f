/*
 * Gives the benchmarks their shared measurements: memory figures read from /proc/self/status,
 * thread processor time and the load averages. It also runs a child process and turns the last
 * line it prints into numbers, and keeps the median aggregates of Google Benchmark runs so main
 * can print ratio lines after all runs. Prefix and usePrefix set the winpath prefix path, and the
 * destructor resets and clears it again.
 */
#include "benchsupport.h"

#include "platform/winpath/prefix.h"
#include "platform/winpath/winpath.h"

#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace benchsupport {

namespace {

// Takes the first line that starts with the field, drops the field name and keeps the first word:
// "VmHWM:   5120 kB" gives 5120. Returns 0 when the file cannot be read or no line matches.
double statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

} // namespace

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Sorted {1,2,3,4} gives index 2, the value 3; sorted {1,2,3} gives index 1, the value 2.
    return values[values.size() / 2];
}

double residentKiB()
{
    return statusKiB("VmRSS:");
}

double peakKiB()
{
    return statusKiB("VmHWM:");
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" to clear_refs makes the kernel start VmHWM again from the current resident size.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void useOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString loadAverages()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    if (!load.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    const QList<QByteArray> parts = load.readAll().split(' ');
    // The first three fields are the 1, 5 and 15 minute averages.
    return QString::fromLatin1(parts.mid(0, 3).join(' '));
}

std::vector<double> runChild(const QString &program, const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(program, arguments);
    // A child that runs longer than 600000 ms (ten minutes), crashes or exits nonzero gives an
    // empty result, with its standard error printed.
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s %s failed: %s\n", qPrintable(program), qPrintable(arguments.join(u' ')),
                     child.readAllStandardError().constData());
        return {};
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    std::vector<double> numbers;
    // Only the last line counts. simplified() collapses runs of blanks, so "1.5  2" gives {1.5,
    // 2}, and a word that is not a number becomes 0.
    for (const QByteArray &word : lines.last().simplified().split(' '))
        numbers.push_back(word.toDouble());
    return numbers;
}

void MedianReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
            continue;
        // Builds the key that time() and counter() look up, such as "BM_StartProgram/1000", or the
        // function name alone when there are no arguments.
        const std::string base =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        mTimes[base] = run.GetAdjustedRealTime();
        for (const auto &[key, value] : run.counters)
            mCounters[base][key] = value.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

double MedianReporter::time(const std::string &name) const
{
    const auto found = mTimes.find(name);
    return found == mTimes.end() ? 0 : found->second;
}

double MedianReporter::counter(const std::string &name, const std::string &counter) const
{
    const auto found = mCounters.find(name);
    if (found == mCounters.end())
        return 0;
    const auto value = found->second.find(counter);
    return value == found->second.end() ? 0 : value->second;
}

QString ratio(double a, double b)
{
    // A zero or negative denominator gives "-" instead of a division.
    return b > 0 ? QString::number(a / b, 'f', 2) : QStringLiteral("-");
}

Prefix::Prefix(const QString &name)
    : mKept(qEnvironmentVariable("BENCH_PREFIX"))
{
    // BENCH_PREFIX "/tmp/p" with the name "rows" gives "/tmp/p-rows".
    if (!mKept.isEmpty() && !name.isEmpty())
        mKept += u'-' + name;
    // The temporary folder matters only when no kept path is set.
    if (mKept.isEmpty() && !mFolder.isValid())
        throw std::runtime_error("temporary folder");
    usePrefix(path());
}

Prefix::~Prefix()
{
    winpath::Environment::instance().reset();
    kv::Prefix::clearPath();
}

void usePrefix(const QString &path)
{
    winpath::Environment::instance().reset();
    kv::Prefix::setPath(path);
    QString error;
    // A failed ensure throws with its message rather than leaving a benchmark on a half-made
    // prefix.
    if (!kv::Prefix::ensure(&error))
        throw std::runtime_error(error.toStdString());
}

} // namespace benchsupport
