#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// What the benchmarks share. Figures that memory or a first paint decide are
// taken in a child process of their own (runChild), so that no run inherits
// another's heap; each child prints one line of figures.
namespace benchsupport {

// The median of the values (the upper one of an even count); 0 for none.
double median(std::vector<double> values);

// This process's resident memory now and at its peak (VmRSS, VmHWM), in KiB.
double residentKiB();
double peakKiB();

// Makes the peak start again from the resident memory now (Linux 4.0 on).
void resetPeak();

// The processor time of this thread, in seconds.
double threadSeconds();

// Sets Qt's platform to offscreen unless QT_QPA_PLATFORM names one; before the application.
void useOffscreenUnlessSet();

// The machine's load averages, as /proc/loadavg gives them ("1.02 0.88 0.75").
QString loadAverages();

// Runs this program again with the arguments and returns the numbers of the
// last line it printed; empty when it failed (the reason on standard error).
std::vector<double> runChild(const QString &program, const QStringList &arguments);

// Keeps the median of each benchmark's time and counters, by the
// benchmark's name (with its argument: "BM_Explorer/4000").
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override;

    // The median time in the benchmark's unit, or a counter's median; 0 when not run.
    double time(const std::string &name) const;
    double counter(const std::string &name, const std::string &counter) const;

private:
    std::map<std::string, double> mTimes;
    std::map<std::string, std::map<std::string, double>> mCounters;
};

// "a / b" for a ratio line, "-" when b is 0.
QString ratio(double a, double b);

// A fresh prefix in a temporary folder, as the program makes it on its first
// start, with the work folder C:\ZONARA\DBK\ current. BENCH_PREFIX names a
// folder to make it in and keep instead (with "-<name>" when the benchmark
// names its prefixes), so that a profiler can run a child on it afterwards
// ("--child <what> <prefix> <rows>").
class Prefix
{
public:
    explicit Prefix(const QString &name = {});
    ~Prefix();
    Prefix(const Prefix &) = delete;
    Prefix &operator=(const Prefix &) = delete;

    QString path() const { return mKept.isEmpty() ? mFolder.path() : mKept; }

private:
    QTemporaryDir mFolder;
    QString mKept;
};

// Takes the prefix another process made (a child of the benchmark), with the
// work folder current.
void usePrefix(const QString &path);

} // namespace benchsupport
