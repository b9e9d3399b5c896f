// WRITEDB as the drawing side sends it, one row per call, over a private
// session bus (a dbus-daemon of its own): to the program's automation server
// (bench_writedb_program: the program with one open project and the activity
// log on) and to a trivial Qt D-Bus server that answers "1" at once
// (bench_writedb_trivial). Both are called with the same message,
// Call("WriteDB", [code, text, area, object id]) on org.korvanel.Automation,
// from this process, blocking, as a client's call is; each row is a new object,
// so the program appends it. Within each repetition the two servers take turns
// in batches of 100 rows, so that both meet the machine in the same state.
// Prints the median round trip per row of each, their ratio (the target is at
// most 1.3), the processor time each server spent per call (all its threads;
// less disturbed by other work on the machine than the round trip) and the
// load of the machine before and after.
//   bench_writedb [--rows=<n per repetition>] [--repetitions=<k>] [Google Benchmark options]
// BENCH_WRITEDB_WRAPPER puts a command before the program's server (and
// BENCH_WRITEDB_TRIVIAL_WRAPPER before the trivial one), for an instruction
// count that a shared machine cannot disturb:
//   BENCH_WRITEDB_WRAPPER="valgrind --tool=callgrind --toggle-collect=kv::DBusServer::answer*"
//   bench_writedb --rows=500 --repetitions=1 --benchmark_filter=none

#include "platform/automation/dbusnames.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

const QString kProgId = QStringLiteral("Korvanel2000.Application");
const QString kTrivialService = QStringLiteral("org.korvanel.Bench.Trivial");

// A server process: started with the private bus in its environment, ready
// once it says so, ended by closing its input.
class Server
{
public:
    Server(const QString &program, const QStringList &arguments, const QByteArray &wrapper = {})
    {
        mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList command = QString::fromLocal8Bit(wrapper).split(u' ', Qt::SkipEmptyParts);
        command << program << arguments;
        mProcess.start(command.takeFirst(), command);
        while (mProcess.waitForReadyRead(600000)) {
            if (mProcess.readAll().contains("ready")) {
                mReady = true;
                break;
            }
        }
    }
    ~Server()
    {
        mProcess.closeWriteChannel();
        if (!mProcess.waitForFinished(60000))
            mProcess.kill();
    }
    bool isReady() const { return mReady; }

    // The processor time the server has used so far (all threads), in seconds.
    double processorSeconds() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(mProcess.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        // "pid (name) state ...": utime and stime are the 14th and 15th fields.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return rest.size() < 13 ? 0 : (rest[11].toDouble() + rest[12].toDouble()) / double(::sysconf(_SC_CLK_TCK));
    }

private:
    QProcess mProcess;
    bool mReady = false;
};

// A dbus-daemon of this run; this process and the servers it starts use it.
class PrivateBus
{
public:
    PrivateBus()
    {
        mDaemon.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (mDaemon.waitForReadyRead(10000))
            mAddress = QString::fromUtf8(mDaemon.readLine()).trimmed();
        if (!mAddress.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", mAddress.toUtf8());
    }
    ~PrivateBus()
    {
        mDaemon.terminate();
        mDaemon.waitForFinished(5000);
    }
    bool isUp() const { return !mAddress.isEmpty(); }

private:
    QProcess mDaemon;
    QString mAddress;
};

// One automation object on the bus, called as a client calls it.
struct Target
{
    QString service;
    QString path;

    QDBusMessage send(const QString &method, const QString &member, const QVariantList &args) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, kv::kDBusInterface, method);
        message.setArguments({member, QVariant::fromValue(args)});
        return QDBusConnection::sessionBus().call(message, QDBus::Block, 60000);
    }

    QVariant result(const QString &method, const QString &member, const QVariantList &args = {}) const
    {
        const QDBusMessage reply = send(method, member, args);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().first().value<QDBusVariant>().variant();
    }

    // One row of a drawing object; false unless the answer is "1".
    bool writeRow(qint64 row) const
    {
        static const QString codes[] = {QStringLiteral("10100"), QStringLiteral("10200"), QStringLiteral("20100"),
                                        QStringLiteral("40300")};
        const QVariantList args{codes[row % 4], QStringLiteral("Wohnbaufläche"), 125.5 + double(row % 100),
                                QString::number(row, 16).toUpper()};
        return result(QStringLiteral("Call"), QStringLiteral("WriteDB"), args).toString() == u"1";
    }
};

Target gProgram;
Target gTrivial;
qint64 gNextRow = 1;

// The project window the drawing side reaches, with a new balance table open.
bool openBalanceTable()
{
    const Target application{kv::dbusServiceName(kProgId), kv::dbusProgIdPath(kProgId)};
    const QVariant shell = application.result(QStringLiteral("Get"), QStringLiteral("APPLICATIONWINDOW"));
    const Target shellObject{application.service, shell.value<QDBusObjectPath>().path()};
    const QVariant window = shellObject.result(QStringLiteral("Get"), QStringLiteral("ACTIVEDOCUMENT"));
    gProgram = {application.service, window.value<QDBusObjectPath>().path()};
    return gProgram.result(QStringLiteral("Call"), QStringLiteral("CreateDB"),
                           {QStringLiteral("BENCH"), QStringLiteral("2"), QStringLiteral("FL")})
               .toString()
           == u"1";
}

constexpr int kBatch = 100;

// Seconds on the clock for n rows, one call each, and the server's processor seconds for them.
struct Timing
{
    double seconds = -1;
    double processor = 0;
};

Timing timeRows(const Target &target, const Server &server, int n)
{
    const double processorBefore = server.processorSeconds();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i) {
        if (!target.writeRow(gNextRow++)) {
            std::fprintf(stderr, "WriteDB not answered \"1\" by %s\n", qPrintable(target.service));
            return {};
        }
    }
    return {double(timer.nsecsElapsed()) / 1e9, server.processorSeconds() - processorBefore};
}

void BM_WriteDbProgram(benchmark::State &state)
{
    for (auto _ : state) {
        if (!gProgram.writeRow(gNextRow++))
            state.SkipWithError("WriteDB not answered \"1\"");
    }
}
BENCHMARK(BM_WriteDbProgram)->Iterations(2000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TrivialCall(benchmark::State &state)
{
    for (auto _ : state) {
        if (!gTrivial.writeRow(gNextRow++))
            state.SkipWithError("not answered \"1\"");
    }
}
BENCHMARK(BM_TrivialCall)->Iterations(2000)->Unit(benchmark::kMicrosecond)->UseRealTime();

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QByteArray load()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

int optionValue(int &argc, char **argv, const char *name, int fallback)
{
    const QByteArray prefix = QByteArray("--") + name + '=';
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]).startsWith(prefix)) {
            const int value = QByteArray(argv[i]).mid(prefix.size()).toInt();
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return value > 0 ? value : fallback;
        }
    }
    return fallback;
}

} // namespace

int main(int argc, char **argv)
{
    const int rows = optionValue(argc, argv, "rows", 10'000);
    const int repetitions = optionValue(argc, argv, "repetitions", 5);
    const PrivateBus bus;
    QCoreApplication application(argc, argv);
    if (!bus.isUp()) {
        std::fprintf(stderr, "no private session bus (dbus-daemon)\n");
        return 1;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    const Server program(folder + QStringLiteral("/bench_writedb_program"), {}, qgetenv("BENCH_WRITEDB_WRAPPER"));
    const Server trivial(folder + QStringLiteral("/bench_writedb_trivial"), {kTrivialService},
                         qgetenv("BENCH_WRITEDB_TRIVIAL_WRAPPER"));
    gTrivial = {kTrivialService, QStringLiteral("/trivial")};
    if (!program.isReady() || !trivial.isReady() || !openBalanceTable()) {
        std::fprintf(stderr, "the servers did not come up\n");
        return 1;
    }
    const QByteArray loadBefore = load();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    timeRows(gProgram, program, rows / 10); // warm-up of both
    timeRows(gTrivial, trivial, rows / 10);
    std::vector<double> ours, anchor, ratio, oursProcessor, anchorProcessor;
    for (int i = 0; i < repetitions; ++i) {
        // The two servers take turns in small batches, so that a change of the machine's
        // load during a repetition weighs on both alike.
        Timing p{0, 0}, t{0, 0};
        for (int done = 0; done < rows; done += kBatch) {
            const int n = std::min(kBatch, rows - done);
            const Timing ourBatch = timeRows(gProgram, program, n);
            const Timing anchorBatch = timeRows(gTrivial, trivial, n);
            if (ourBatch.seconds < 0 || anchorBatch.seconds < 0)
                return 1;
            p.seconds += ourBatch.seconds;
            p.processor += ourBatch.processor;
            t.seconds += anchorBatch.seconds;
            t.processor += anchorBatch.processor;
        }
        ours.push_back(p.seconds / rows);
        anchor.push_back(t.seconds / rows);
        ratio.push_back(ours.back() / anchor.back());
        oursProcessor.push_back(p.processor / rows);
        anchorProcessor.push_back(t.processor / rows);
        std::printf("repetition %d: program %.1f us/row (server processor %.1f us), trivial server %.1f us/call "
                    "(%.1f us), ratio %.2f\n",
                    i + 1, ours.back() * 1e6, oursProcessor.back() * 1e6, anchor.back() * 1e6,
                    anchorProcessor.back() * 1e6, ratio.back());
        std::fflush(stdout);
    }
    std::printf("\nWriteDB over a private session bus, %d rows per repetition, medians of %d repetitions\n", rows,
                repetitions);
    std::printf("%-30s %10s %22s\n", "", "round trip", "server processor time");
    std::printf("%-30s %7.1f us %19.1f us\n", "program's automation server", median(ours) * 1e6,
                median(oursProcessor) * 1e6);
    std::printf("%-30s %7.1f us %19.1f us\n", "trivial Qt D-Bus server", median(anchor) * 1e6,
                median(anchorProcessor) * 1e6);
    std::printf("%-30s %10.2f (target: at most 1.3)\n", "ratio of the round trips", median(ratio));
    std::printf("load average before: %s\nload average after:  %s\n", loadBefore.constData(), load().constData());
    benchmark::Shutdown();
    return 0;
}
