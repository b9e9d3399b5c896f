// The session bus, with the program itself run on a temporary prefix: without
// a session bus neither its automation transport nor Qt (whose accessibility
// bridge asks for the bus) starts one of its own (libdbus would autolaunch one
// that outlives the program), and as a second program on a bus whose name is
// taken it runs without the transport. Both say so in FRMERROR.LOG.

#include "platform/automation/dbusnames.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// The processes whose parent is this one.
QList<pid_t> children()
{
    QList<pid_t> pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest[1].toInt() == ::getpid())
            pids.append(pid);
    }
    return pids;
}

QString nameOf(pid_t pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
}

class ProgramBus : public ::testing::Test
{
protected:
    ProgramBus()
    {
        // What the program leaves behind when it ends comes to this process.
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        QDir().mkpath(folder.path() + QStringLiteral("/runtime"));
    }

    // The program's environment: no session bus, an empty runtime folder.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), folder.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path() + QStringLiteral("/runtime"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        return env;
    }

    // Runs a program to its end.
    static int run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // The program with the silent registration switch, which starts its
    // automation server and ends without a window.
    int runProgram(const QProcessEnvironment &env)
    {
        return run(QStringLiteral(KORVANEL_PROGRAM),
                   {QStringLiteral("--prefix=") + folder.path() + QStringLiteral("/prefix"), QStringLiteral("/REGSERVER")}, env);
    }

    QString errorLog() const
    {
        QFile log(folder.path() + QStringLiteral("/prefix/drive_c/ZONARA/DBK/FRMERROR.LOG"));
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }

    QTemporaryDir folder;
};

// An X display for the run: with one, libdbus's autolaunch would succeed.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        mServer.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("640x480x24")});
        if (!mServer.waitForStarted())
            return;
        while (!mServer.canReadLine() && mServer.waitForReadyRead()) {
        }
        const QByteArray number = mServer.readLine().trimmed();
        if (!number.isEmpty())
            mName = u':' + QString::fromLatin1(number);
    }

    ~VirtualDisplay()
    {
        mServer.terminate();
        mServer.waitForFinished();
    }

    // ":N"; empty when Xvfb did not start.
    const QString &name() const { return mName; }
    qint64 pid() const { return mServer.processId(); }

private:
    QProcess mServer;
    QString mName;
};

TEST_F(ProgramBus, WithoutASessionBusNoneIsStartedAndNoProcessIsLeft)
{
    const VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb (scripts/setup installs it) did not start";
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("DISPLAY"), display.name());
    QProcessEnvironment onDisplay = env;
    onDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    // The program's automation server, and Qt's accessibility bridge on the display.
    EXPECT_EQ(runProgram(env), 0);
    EXPECT_EQ(run(QStringLiteral(KORVANEL_WIDGETPROBE), {}, onDisplay), 0);

    QStringList left;
    for (const pid_t pid : children()) {
        if (pid == display.pid())
            continue;
        left.append(QStringLiteral("%1 %2").arg(pid).arg(nameOf(pid)));
        ::kill(pid, SIGTERM);
    }
    EXPECT_TRUE(left.isEmpty()) << qPrintable(left.join(QStringLiteral(", ")));
    EXPECT_TRUE(errorLog().contains(QStringLiteral("Automatisierungsserver nicht gestartet: Es gibt keinen D-Bus-Sitzungsbus.")))
        << qPrintable(errorLog());
}

TEST_F(ProgramBus, ASecondProgramOnTheBusRunsWithoutItAndSaysSo)
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty())
        GTEST_SKIP() << "no session bus (scripts/test runs the tests on one)";
    // The first program: whoever holds the name on the bus.
    const QString name = kv::dbusServiceName(QStringLiteral("Korvanel2000.Application"));
    QDBusConnection first = QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("first"));
    ASSERT_TRUE(first.registerService(name));

    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address));
    EXPECT_EQ(runProgram(env), 0);
    QDBusConnection::disconnectFromBus(QStringLiteral("first"));

    EXPECT_TRUE(errorLog().contains(
        QStringLiteral("Automatisierungsserver nicht gestartet: Der Name %1 ist auf dem D-Bus bereits belegt.").arg(name)))
        << qPrintable(errorLog());
}

} // namespace
