// WRITEDB as the drawing side sends it, one row per call, over a private
// session bus (a dbus-daemon of its own): to the program's automation server
// (bench_writedb_program: the program with one open project and the activity
// log on) and to a trivial Qt D-Bus server that answers "1" at once
// (bench_writedb_trivial). Both are called with the same message,
// Call("WriteDB", [code, text, area, object id]) on org.korvanel.Automation,
// from this process, blocking, as a client's call is; each row is a new object,
// so the program appends it. Repetitions alternate between the two servers so
// that both meet the machine in the same state. Prints the median round trip
// per row of each, their ratio (the target is at most 1.3) and the load of the
// machine before and after.
//   bench_writedb [--rows=<n per repetition>] [--repetitions=<k>] [Google Benchmark options]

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

namespace {

const QString kProgId = QStringLiteral("Korvanel2000.Application");
const QString kTrivialService = QStringLiteral("org.korvanel.Bench.Trivial");

// A server process: started with the private bus in its environment, ready
// once it says so, ended by closing its input.
class Server
{
public:
    Server(const QString &program, const QStringList &arguments)
    {
        mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mProcess.start(program, arguments);
        while (mProcess.waitForReadyRead(120000)) {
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

// Seconds for n rows, one call each.
double timeRows(const Target &target, int n)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i) {
        if (!target.writeRow(gNextRow++)) {
            std::fprintf(stderr, "WriteDB not answered \"1\" by %s\n", qPrintable(target.service));
            return -1;
        }
    }
    return double(timer.nsecsElapsed()) / 1e9;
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
    const Server program(folder + QStringLiteral("/bench_writedb_program"), {});
    const Server trivial(folder + QStringLiteral("/bench_writedb_trivial"), {kTrivialService});
    gTrivial = {kTrivialService, QStringLiteral("/trivial")};
    if (!program.isReady() || !trivial.isReady() || !openBalanceTable()) {
        std::fprintf(stderr, "the servers did not come up\n");
        return 1;
    }
    const QByteArray loadBefore = load();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    timeRows(gProgram, rows / 10); // warm-up of both
    timeRows(gTrivial, rows / 10);
    std::vector<double> ours, anchor, ratio;
    for (int i = 0; i < repetitions; ++i) {
        ours.push_back(timeRows(gProgram, rows) / rows);
        anchor.push_back(timeRows(gTrivial, rows) / rows);
        ratio.push_back(ours.back() / anchor.back());
        std::printf("repetition %d: program %.1f us/row, trivial server %.1f us/call, ratio %.2f\n", i + 1,
                    ours.back() * 1e6, anchor.back() * 1e6, ratio.back());
        std::fflush(stdout);
    }
    std::printf("\nWriteDB over a private session bus, %d rows per repetition, medians of %d repetitions\n", rows,
                repetitions);
    std::printf("%-34s %12.1f us per row\n", "program's automation server", median(ours) * 1e6);
    std::printf("%-34s %12.1f us per call\n", "trivial Qt D-Bus server", median(anchor) * 1e6);
    std::printf("%-34s %12.2f (target: at most 1.3)\n", "ratio", median(ratio));
    std::printf("load average before: %s\nload average after:  %s\n", loadBefore.constData(), load().constData());
    benchmark::Shutdown();
    return 0;
}
