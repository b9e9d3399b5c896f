#include "sampleserver.h"

#include "platform/automation/automationcaller.h"
#include "platform/automation/dbusnames.h"
#include "platform/automation/dbusserver.h"

#include "runprogram.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A ProgID of this test process alone: tests run side by side on one bus.
QString uniqueProgId(const char *stem)
{
    return QStringLiteral("KvTest.%1.P%2").arg(QLatin1String(stem)).arg(QCoreApplication::applicationPid());
}

// Runs the peer while this process keeps serving its calls; onLine sees each output line.
struct PeerRun
{
    QMap<QString, QString> values;
    int exitCode = -1;
    QString errors;
};

PeerRun runPeer(const QStringList &arguments, const QProcessEnvironment &environment,
                const std::function<void(const QByteArray &, QProcess &)> &onLine = {})
{
    QProcess peer;
    peer.setProcessEnvironment(environment);
    QByteArray output;
    QEventLoop loop;
    QObject::connect(&peer, &QProcess::readyReadStandardOutput, [&] {
        while (peer.canReadLine()) {
            const QByteArray line = peer.readLine();
            output += line;
            if (onLine)
                onLine(line.trimmed(), peer);
        }
    });
    QObject::connect(&peer, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&peer, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // A guard against a peer that hangs; ctest's own time-out is the other one.
    QTimer::singleShot(60000, &loop, [&] { peer.kill(); });
    peer.start(QStringLiteral(KORVANEL_AUTOMATION_PEER), arguments);
    loop.exec();
    output += peer.readAllStandardOutput();
    return PeerRun{testsupport::keyValueLines(output), peer.exitCode(), QString::fromLocal8Bit(peer.readAllStandardError())};
}

} // namespace

TEST(DBusNames, ProgIdsMapToOneBusNameAndPathWhateverTheirCase)
{
    struct Case
    {
        const char *progId;
        const char *service;
        const char *path;
    };
    const Case cases[] = {
        {"Korvanel2000.Application", "org.korvanel.Automation.korvanel2000_application",
         "/org/korvanel/Automation/progid/korvanel2000_application"},
        {"KORVANEL2000.APPLICATION.15", "org.korvanel.Automation.korvanel2000_application_15",
         "/org/korvanel/Automation/progid/korvanel2000_application_15"},
        {"Excel.Application.9", "org.korvanel.Automation.excel_application_9",
         "/org/korvanel/Automation/progid/excel_application_9"},
        {"ZA_Tree.OCX.1", "", ""},
        {"9Lives.App", "", ""},
        {"Zeichen-Programm", "", ""},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        const QString progId = QString::fromLatin1(c.progId);
        EXPECT_EQ(kv::dbusServiceName(progId), QString::fromLatin1(c.service)) << c.progId;
        EXPECT_EQ(kv::dbusProgIdPath(progId), QString::fromLatin1(c.path)) << c.progId;
    }
}

TEST(DBusNames, TheActivationFileStartsTheProgramWithEachArgumentQuoted)
{
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(kv::writeActivationFile(QStringLiteral("Korvanel2000.Application"),
                                        {QStringLiteral("/opt/Zonara Korvanel/it's/korvanel"), QStringLiteral("/Automation")},
                                        &error, dir.path()))
        << error.toStdString();
    QFile file(dir.filePath(QStringLiteral("org.korvanel.Automation.korvanel2000_application.service")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[D-BUS Service]\n"
                                         "Name=org.korvanel.Automation.korvanel2000_application\n"
                                         "Exec='/opt/Zonara Korvanel/it'\\''s/korvanel' '/Automation'\n"));
    file.close();

    EXPECT_FALSE(kv::writeActivationFile(QStringLiteral("Kein Name"), {QStringLiteral("/bin/true")}, &error, dir.path()));
    EXPECT_FALSE(kv::writeActivationFile(QStringLiteral("A.B"), {QStringLiteral("/bin/x\nExec=/bin/sh")}, &error, dir.path()));
    EXPECT_TRUE(kv::removeActivationFile(QStringLiteral("KORVANEL2000.application"), dir.path()));
    EXPECT_FALSE(file.exists());
}

TEST(DBusServer, ASecondProcessCallsByNameReadsAndWritesAndFollowsReferences)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    SampleServer sample;
    kv::DBusServer server;
    const QString progId = uniqueProgId("Nachbar");
    QString error;
    ASSERT_TRUE(server.publish(progId, &sample, &error)) << error.toStdString();

    const PeerRun run = runPeer({QStringLiteral("client"), progId}, QProcessEnvironment::systemEnvironment(),
                                [&](const QByteArray &line, QProcess &peer) {
                                    if (line == "phase=1") {
                                        delete sample.Child();
                                        peer.write("weiter\n");
                                    }
                                });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const QString refused = kv::kAutomationSubSystem + QStringLiteral("/16");
    const QMap<QString, QString> expected = {
        {"caption", "Probe"},
        {"caption2", "Vom Nachbarn"},
        {"visible", "short:-1"},
        {"twice", "int:42"},
        {"echo", "[QDate:2002-12-24,[int:1,QString:ä,<kein Wert>,bool:false]]"},
        {"echo1", "[qlonglong:1099511627776,<kein Wert>]"},
        {"child", "Kind"},
        {"samechild", "bool:true"},
        {"ischild", "bool:true"},
        {"nobody", "bool:true"},
        {"lent", "Probe"},
        {"deleteLater", refused},
        {"hidden", refused},
        {"command", refused},
        {"objectName", refused},
        {"twiceText", kv::kAutomationSubSystem + QStringLiteral("/1")},
        {"fail", kv::kAutomationSubSystem + QStringLiteral("/108 Zeichnung gesperrt")},
        {"phase", "1"},
        {"oldchild", kv::kAutomationSubSystem + QStringLiteral("/106")},
        {"caption3", "Vom Nachbarn"},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(run.values.value(it.key()), it.value()) << it.key().toStdString();

    // What the peer wrote arrived here; what it must not reach stayed untouched.
    EXPECT_EQ(sample.caption(), QStringLiteral("Vom Nachbarn"));
    EXPECT_TRUE(sample.visible());
    EXPECT_EQ(sample.Item(2), QVariant(QStringLiteral("zwei")));
    EXPECT_EQ(sample.hiddenCalls(), 0);
    EXPECT_EQ(sample.refreshes(), 0);
    EXPECT_TRUE(sample.objectName().isEmpty());

    // The client has left: what only it held goes; what the server keeps stays.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sample.lent(); }, 10000));
    EXPECT_TRUE(sample.Child());
    EXPECT_EQ(server.objectAt(kv::dbusProgIdPath(progId)), &sample);
}

TEST(DBusServer, AnotherProcessHoldingTheNameIsReportedNotTakenOver)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    const QString progId = uniqueProgId("Doppelt");
    SampleServer first;
    kv::DBusServer firstServer;
    ASSERT_TRUE(firstServer.publish(progId, &first));

    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("zweite"));
    {
        kv::DBusServer secondServer(other);
        SampleServer second;
        QString error;
        EXPECT_FALSE(secondServer.publish(progId, &second, &error));
        EXPECT_TRUE(error.contains(kv::dbusServiceName(progId))) << error.toStdString();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("zweite"));
}

TEST(DBusActivation, TheActivationFileLetsTheBusStartTheServerWithAutomationSwitch)
{
    const QString daemon = QStringLiteral("/usr/bin/dbus-daemon");
    if (!QFile::exists(daemon))
        GTEST_SKIP() << "dbus-daemon is not installed";
    QTemporaryDir dir;
    const QString services = dir.filePath(QStringLiteral("services"));
    const QString progId = uniqueProgId("Gestartet");
    QString error;
    ASSERT_TRUE(kv::writeActivationFile(progId, {QStringLiteral(KORVANEL_AUTOMATION_PEER), QStringLiteral("serve"), progId,
                                                 QStringLiteral("/Automation")},
                                        &error, services))
        << error.toStdString();

    // A private bus that reads its services from our folder only.
    QFile config(dir.filePath(QStringLiteral("bus.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                                "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                                "<auth>EXTERNAL</auth><servicedir>%2</servicedir>"
                                "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                                "</busconfig>\n")
                     .arg(dir.path(), services)
                     .toUtf8());
    config.close();
    QProcess bus;
    bus.start(daemon, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
    ASSERT_TRUE(bus.waitForStarted());
    // Blocks until the daemon prints its address, its first line.
    while (!bus.canReadLine() && bus.waitForReadyRead()) {
    }
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty()) << bus.readAllStandardError().toStdString();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    const PeerRun run = runPeer({QStringLiteral("activate"), progId}, environment);
    bus.kill();
    bus.waitForFinished();

    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.values.value(QStringLiteral("before")), kv::kAutomationSubSystem + QStringLiteral("/102"));
    EXPECT_EQ(run.values.value(QStringLiteral("started")), QStringLiteral("gestartet mit /Automation"));
    EXPECT_EQ(run.values.value(QStringLiteral("active")), QStringLiteral("gestartet mit /Automation"));
}

TEST(DBusServer, ACallArrivingWhileAnotherRunsWaitsForItsAnswer)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    SampleServer sample;
    kv::DBusServer server;
    const QString progId = uniqueProgId("Reihe");
    ASSERT_TRUE(server.publish(progId, &sample));

    // While the first call runs its event loop (a box), a second client calls.
    QProcess second;
    bool queued = false;
    sample.setOnWait([&](const QString &name) {
        if (name != u"erster")
            return;
        second.start(QStringLiteral(KORVANEL_AUTOMATION_PEER), {QStringLiteral("wait"), progId, QStringLiteral("zweiter")});
        queued = QTest::qWaitFor([&] { return server.waitingCalls() == 1; }, 20000);
    });
    const PeerRun first = runPeer({QStringLiteral("wait"), progId, QStringLiteral("erster")},
                                  QProcessEnvironment::systemEnvironment());
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
    EXPECT_TRUE(queued) << "the second call ran inside the first";
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(first.values.value(QStringLiteral("wait")), QStringLiteral("erster"));
    EXPECT_EQ(testsupport::keyValueLines(second.readAllStandardOutput()).value(QStringLiteral("wait")), QStringLiteral("zweiter"));
    EXPECT_EQ(sample.steps(), (QStringList{QStringLiteral("Beginn erster"), QStringLiteral("Ende erster"),
                                           QStringLiteral("Beginn zweiter"), QStringLiteral("Ende zweiter")}));
    EXPECT_EQ(server.waitingCalls(), 0);
}

TEST(DBusServer, AClientThatLeavesDuringItsCallIsAnnouncedOnlyOnceTheCallHasEnded)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    SampleServer sample;
    kv::DBusServer server;
    const QString progId = uniqueProgId("Abgang");
    ASSERT_TRUE(server.publish(progId, &sample));
    QStringList announced;
    QObject::connect(&kv::AutomationCallers::instance(), &kv::AutomationCallers::left, &sample,
                     [&](const QString &caller) { announced.append(caller); });

    // The client is killed while its call runs an event loop (a box); the
    // call's member still works on what it keeps for that client.
    QString caller;
    bool goneSeen = false;
    QStringList announcedDuringCall;
    QProcess *running = nullptr;
    sample.setOnWait([&](const QString &) {
        caller = kv::automationCaller();
        QDBusServiceWatcher gone(caller, QDBusConnection::sessionBus(), QDBusServiceWatcher::WatchForUnregistration);
        QObject::connect(&gone, &QDBusServiceWatcher::serviceUnregistered, [&] { goneSeen = true; });
        running->kill();
        goneSeen = QTest::qWaitFor([&] { return goneSeen; }, 20000);
        // The server's watcher has the same news as this one.
        QCoreApplication::processEvents();
        announcedDuringCall = announced;
    });
    QProcess peer;
    running = &peer;
    QEventLoop loop;
    QObject::connect(&peer, &QProcess::finished, &loop, &QEventLoop::quit);
    peer.start(QStringLiteral(KORVANEL_AUTOMATION_PEER), {QStringLiteral("wait"), progId, QStringLiteral("erster")});
    QTimer::singleShot(60000, &loop, [&] { peer.kill(); });
    loop.exec();

    ASSERT_FALSE(caller.isEmpty());
    EXPECT_TRUE(goneSeen);
    EXPECT_TRUE(announcedDuringCall.isEmpty()) << announcedDuringCall.join(u' ').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return announced.contains(caller); }, 20000));
    EXPECT_EQ(announced.count(caller), 1);
}
