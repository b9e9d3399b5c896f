// The drawing side as a second process on the session bus: it reaches the
// project window through APPLICATIONWINDOW.ACTIVEDOCUMENT and sends the
// balance requests, while the program answers them and shows its boxes.

#include "balancefixture.h"

#include "projects/balancerequests.h"
#include "projects/wdtapm.h"

#include "frame/myshellwindow.h"
#include "frame/start/comcomponent.h"
#include "platform/automation/dbusserver.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"
#include "xbase/tablefile.h"

#include "runprogram.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include <iostream>

namespace {

// Runs the client while the program keeps serving; its "key=value" lines.
QMap<QString, QString> runClient(const QString &mode)
{
    const testsupport::ProgramOutput run = testsupport::runProgramServing(QStringLiteral(KORVANEL_BALANCE_CLIENT), {mode});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    return testsupport::keyValueLines(run.out);
}

// The message boxes of the scripted UI, with something that runs while a box is open.
class BoxWithEventLoop : public kv::MessageBoxService
{
public:
    BoxWithEventLoop(kv::MessageBoxService &boxes, std::function<void()> whileOpen)
        : mBoxes(boxes), mWhileOpen(std::move(whileOpen))
    {
    }

    kv::MessageAnswer show(const kv::MessageRequest &request) override
    {
        mWhileOpen();
        return mBoxes.show(request);
    }

private:
    kv::MessageBoxService &mBoxes;
    std::function<void()> mWhileOpen;
};

// A drawing client as a process of its own that sends one request per line
// (balanceclient script) and answers each with a line.
class ScriptedClient
{
public:
    ScriptedClient() { mProcess.start(QStringLiteral(KORVANEL_BALANCE_CLIENT), {QStringLiteral("script")}); }
    ~ScriptedClient() { end(); }

    // Sends one request and serves the bus until its answer comes.
    QString request(const QString &line)
    {
        mProcess.write((line + u'\n').toUtf8());
        if (!QTest::qWaitFor([&] { return mProcess.canReadLine(); }, 120000))
            return QStringLiteral("(keine Antwort) ") + QString::fromUtf8(mProcess.readAllStandardError());
        return QString::fromUtf8(mProcess.readLine()).trimmed();
    }

    // Ends the client: its input closes, and it leaves the bus.
    bool end()
    {
        if (mProcess.state() == QProcess::NotRunning)
            return true;
        mProcess.closeWriteChannel();
        return QTest::qWaitFor([&] { return mProcess.state() == QProcess::NotRunning; }, 20000);
    }

private:
    QProcess mProcess;
};

bool isOpenHere(const QString &path)
{
    return xbase::TableFile::isOpen(winpath::resolve(path));
}

} // namespace

TEST_F(BalanceRequestTest, TwoDrawingClientsAtOnceEachWriteIntoTheirOwnTableOnly)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    runRequests(
        [&](MYSHELLWINDOW &, WDTAPM &window, const kv::AutomationRef &inProcess) {
            const QString tableA = kFolder + QStringLiteral("FL_PLANA.DBF");
            const QString tableB = kFolder + QStringLiteral("FL_PLANB.DBF");
            ScriptedClient a;
            ScriptedClient b;
            EXPECT_EQ(a.request(QStringLiteral("CreateDB\tPLANA\t2\tFL")), QStringLiteral("QString:1"));
            EXPECT_EQ(b.request(QStringLiteral("CreateDB\tPLANB\t2\tFL")), QStringLiteral("QString:1"));
            // This process is a caller of its own: the clients' tables are not its.
            EXPECT_EQ(inProcess.call(QStringLiteral("GoTopDB")), QVariant(QStringLiteral("0")));

            // The two clients' requests in turn, each into its own drawing.
            constexpr int kRows = 40;
            QStringList expectedA;
            QStringList expectedB;
            for (int i = 1; i <= kRows; ++i) {
                EXPECT_EQ(a.request(QStringLiteral("WriteDB\t10100\tWohnbaufläche\t#%1\tA%1").arg(i)),
                          QStringLiteral("QString:1"));
                EXPECT_EQ(b.request(QStringLiteral("WriteDB\t10200\tGewerbe\t#%1\tB%1").arg(i)),
                          QStringLiteral("QString:1"));
                expectedA.append(QStringLiteral("10100|A%1|%1|1|2|3||0|0").arg(i));
                expectedB.append(QStringLiteral("10200|B%1|%1|4|5|6||0|%1").arg(i));
            }
            // One client's walk, numbering and closing leave the other's table and row as they were.
            const struct
            {
                ScriptedClient *client;
                const char *request;
                const char *answer;
            } turns[] = {
                {&a, "GoTopDB", "QString:1"},       {&b, "NumDB", "int:40"},         {&a, "SkipDB", "(kein Wert)"},
                {&b, "GoTopDB", "QString:1"},       {&a, "GetHandle", "QString:A2"}, {&b, "GetHandle", "QString:B1"},
                {&b, "CloseDB", "QString:1"},       {&a, "GetHandle", "QString:A2"}, {&b, "CloseDB", "QString:0"},
                {&b, "GetHandle", "QString:"},      {&a, "WriteDB\t10100\tNachtrag\t#7\tA99", "QString:1"},
            };
            for (const auto &turn : turns)
                EXPECT_EQ(turn.client->request(QString::fromUtf8(turn.request)), QString::fromLatin1(turn.answer))
                    << (turn.client == &a ? "A " : "B ") << turn.request;
            expectedA.append(QStringLiteral("10100|A99|7|1|2|3||0|0"));
            EXPECT_EQ(rowsOf(tableA), expectedA);
            EXPECT_EQ(rowsOf(tableB), expectedB);
            EXPECT_FALSE(isOpenHere(tableB));

            // A client that leaves the bus without CloseDB lets go of its tables.
            ASSERT_TRUE(isOpenHere(tableA));
            EXPECT_TRUE(a.end());
            EXPECT_TRUE(QTest::qWaitFor([&] { return !isOpenHere(tableA); }, 20000)) << "A's table stays open";
            EXPECT_TRUE(b.end());
            EXPECT_TRUE(QTest::qWaitFor([&] { return window.balanceRequests().callerCount() == 1; }, 20000))
                << window.balanceRequests().callerCount() << " callers held";
        },
        true);
}

TEST_F(BalanceRequestTest, TheDrawingSideFillsAndReadsABalanceTableOverTheSessionBus)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    runRequests(
        [&](MYSHELLWINDOW &, WDTAPM &window, const kv::AutomationRef &) {
            ui.answerMessage(kv::MessageAnswer::Cancel); // the template drawings
            const qsizetype mark = logLines().size();
            const QMap<QString, QString> values = runClient(QStringLiteral("requests"));
            const QMap<QString, QString> expected{
                {"create", "QString:1"},   {"write1", "QString:1"},         {"write2", "QString:1"},
                {"write3", "QString:1"},   {"write4", "QString:1"},         {"write5", "QString:1"},
                {"write6", "QString:0"},   {"num", "int:4"},                {"top", "QString:1"},
                {"handle", "QString:W3"},  {"lfdnum", "int:1"},             {"field", "double:1"},
                {"nofield", "(kein Wert)"}, {"next1", "QString:10100"},     {"bezeichn", "QString:Wohnbaufläche"},
                {"next2", "QString:"},     {"next3", "QString:"},           {"skip", "(kein Wert)"},
                {"refused", "QString:0"},  {"close1", "QString:1"},         {"close2", "QString:0"},
                {"showflbil", "int:0"},    {"hideflbil", "(kein Wert)"},    {"prototyp", "bool:false"},
                {"folder", "QString:C:\\PROJ\\SACHDAT\\"},
            };
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                EXPECT_EQ(values.value(it.key()), it.value()) << it.key().toStdString();
            EXPECT_EQ(rowsOf(kFolder + QStringLiteral("FL_PLAN1.DBF")),
                      (QStringList{"10100|2A|125.5|1|2|3||0|2", "10100|2A5|7|1|2|3||0|3", "101|W3|1|-1|-1|-1||0|1",
                                   "10100|E0|1|0|0|0||0|4"}));
            EXPECT_EQ(requestLinesSince(mark).mid(0, 3),
                      (QStringList{"ActiveX-Anfrage: CreateDB PLAN1 FL", "ActiveX-Anfrage: WriteDB B   Baum   2a",
                                   "ActiveX-Anfrage: WriteDB 10100 Wohnbaufläche 2A"}));
            EXPECT_EQ(ui.messages().last().caption, QStringLiteral("TB-Zonara Prototyp-Zeichnung erstellen"));
            // The viewer the client showed and hid is the window's.
            ASSERT_TRUE(window.balanceRequests().viewer());
            EXPECT_FALSE(window.balanceRequests().viewer()->isVisible());
            window.balanceRequests().viewer()->close();
        },
        true);
}

TEST_F(BalanceRequestTest, ASecondClientsCallDuringTheWriteBoxWaitsUntilTheBoxIsAnswered)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    runRequests(
        [&](MYSHELLWINDOW &, WDTAPM &, const kv::AutomationRef &) {
            const kv::DBusServer *bus = application->COMCOMPONENT()->bus();
            ASSERT_TRUE(bus);
            QProcess second;
            bool waited = false;
            QStringList logWhileOpen;
            const qsizetype mark = logLines().size();
            // While the box "Datenbank nicht geöffnet!" is open, the second client calls.
            BoxWithEventLoop boxes(ui, [&] {
                second.start(QStringLiteral(KORVANEL_BALANCE_CLIENT), {QStringLiteral("gotop")});
                waited = QTest::qWaitFor([&] { return bus->waitingCalls() == 1; }, 20000);
                logWhileOpen = requestLinesSince(mark);
            });
            const kv::UiScope scope({.messages = &boxes});
            ui.answerMessage(kv::MessageAnswer::Ok);
            const QMap<QString, QString> first = runClient(QStringLiteral("write"));
            EXPECT_TRUE(waited) << "the second call ran inside the box";
            EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
            EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

            EXPECT_EQ(first.value(QStringLiteral("write")), QStringLiteral("QString:0"));
            EXPECT_TRUE(second.readAllStandardOutput().contains("gotop=QString:0"));
            EXPECT_EQ(logWhileOpen, QStringList{"ActiveX-Anfrage: WriteDB 10100 x Q1"});
            EXPECT_EQ(requestLinesSince(mark),
                      (QStringList{"ActiveX-Anfrage: WriteDB 10100 x Q1", "ActiveX-Anfrage: GoTopDB"}));
        },
        true);
}

TEST_F(BalanceRequestTest, AFailedOpenDbLeavesTheClientWithoutTheTableItHadBefore)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    runRequests(
        [&](MYSHELLWINDOW &, WDTAPM &, const kv::AutomationRef &) {
            const QString table = kFolder + QStringLiteral("FL_PLAN9.DBF");
            // Drawing name, the box it gives, the log line that tells why nothing opened.
            const struct
            {
                const char *name;
                const char *box;
                const char *why;
            } failures[] = {
                {"PLAN2", "Datei FL_PLAN2 nicht gefunden!", nullptr},
                {"..\\PLAN2", nullptr, "ActiveX-Anfrage OpenDB abgelehnt: keine Bilanztabelle \"FL_..\\PLAN2\""},
            };
            for (const auto &failure : failures) {
                SCOPED_TRACE(failure.name);
                ScriptedClient client;
                EXPECT_EQ(client.request(QStringLiteral("CreateDB\tPLAN9\t2\tFL")), QStringLiteral("QString:1"));
                EXPECT_EQ(client.request(QStringLiteral("WriteDB\t10100\tWohnbaufläche\t#1\tP1")),
                          QStringLiteral("QString:1"));
                const qsizetype boxes = ui.messages().size();
                const qsizetype mark = logLines().size();
                if (failure.box)
                    ui.answerMessage(kv::MessageAnswer::Ok);
                EXPECT_EQ(client.request(QStringLiteral("OpenDB\t%1\tFL").arg(QString::fromLatin1(failure.name))),
                          QStringLiteral("QString:0"));
                ASSERT_EQ(ui.messages().size(), boxes + (failure.box ? 1 : 0));
                if (failure.box)
                    EXPECT_EQ(ui.messages().last().text, QString::fromUtf8(failure.box));
                const QStringList lines = requestLinesSince(mark);
                if (failure.why)
                    EXPECT_TRUE(lines.contains(QString::fromUtf8(failure.why))) << lines.join(u'\n').toStdString();
                EXPECT_TRUE(lines.contains(QStringLiteral("ActiveX-Anfrage OpenDB: FL_%1 nicht geöffnet, die "
                                                          "Bilanztabelle C:\\PROJ\\SACHDAT\\FL_PLAN9.DBF ist geschlossen")
                                               .arg(QString::fromLatin1(failure.name))))
                    << lines.join(u'\n').toStdString();
                EXPECT_FALSE(isOpenHere(table));

                // The row meant for the drawing that did not open goes nowhere.
                ui.answerMessage(kv::MessageAnswer::Ok);
                EXPECT_EQ(client.request(QStringLiteral("WriteDB\t10100\tfür PLAN2\t#1\tX1")),
                          QStringLiteral("QString:0"));
                EXPECT_EQ(ui.messages().last().text, QStringLiteral("Datenbank nicht geöffnet!"));
                EXPECT_TRUE(client.end());
                EXPECT_EQ(rowsOf(table), QStringList{"10100|P1|1|1|2|3||0|0"});
            }
        },
        true);
}

TEST_F(BalanceRequestTest, TenMegabytesOfAClientsTextGrowTheLogAndTheBoxesByAFewHundredCharactersOnly)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    runRequests(
        [&](MYSHELLWINDOW &, WDTAPM &, const kv::AutomationRef &) {
            const QString log = host(QStringLiteral("C:\\ZONARA\\DBK\\") + kv::upper(QSysInfo::machineHostName())
                                     + QStringLiteral(".LOG"));
            const QString huge(10 * 1024 * 1024, u'N');
            const QString mark = QString(200, u'N') + QStringLiteral("… (10485760 Zeichen)");
            ScriptedClient client;
            // Each request with one argument of 10 MB, in turn with and without a
            // table open, and the boxes it shows; each grows the log by a few
            // hundred bytes at most.
            const struct
            {
                const char *what;
                QString request;
                int boxes;
            } requests[] = {
                {"CreateDB, 10 MB name", QStringLiteral("CreateDB\t%1\t2\tFL").arg(huge), 1},
                {"CreateDB PLAN1", QStringLiteral("CreateDB\tPLAN1\t2\tFL"), 0},
                {"WriteDB, 10 MB text", QStringLiteral("WriteDB\t10100\t%1\t#1\tW1").arg(huge), 0},
                {"WriteDB, 10 MB key number", QStringLiteral("WriteDB\t%1\tWohnbaufläche\t#1\tW1").arg(huge), 0},
                {"OpenDB, 10 MB name", QStringLiteral("OpenDB\t%1\tFL").arg(huge), 1},
                {"WriteDB without a table, 10 MB object id", QStringLiteral("WriteDB\t10100\tx\t#1\t%1").arg(huge), 1},
                {"WriteDB without a table again", QStringLiteral("WriteDB\t10100\tx\t#1\t%1").arg(huge), 0},
            };
            for (const auto &[what, request, boxCount] : requests) {
                SCOPED_TRACE(what);
                const qint64 before = QFileInfo(log).size();
                const qsizetype boxes = ui.messages().size();
                for (int i = 0; i < boxCount; ++i)
                    ui.answerMessage(kv::MessageAnswer::Ok);
                EXPECT_EQ(client.request(request), QStringLiteral("QString:") + (request.size() < 100 ? u'1' : u'0'));
                const qint64 growth = QFileInfo(log).size() - before;
                std::cout << what << ": the log grew by " << growth << " bytes\n";
                EXPECT_LE(growth, 800);
                ASSERT_EQ(ui.messages().size(), boxes + boxCount);
                for (const kv::MessageRequest &box : ui.messages().mid(boxes))
                    EXPECT_LE(box.text.size(), 600) << box.text.left(600).toStdString();
            }
            const QStringList lines = requestLinesSince(0);
            EXPECT_TRUE(lines.contains(QStringLiteral("ActiveX-Anfrage: OpenDB ") + mark + QStringLiteral(" FL")))
                << lines.join(u'\n').toStdString();
            EXPECT_TRUE(ui.messages().contains(kv::MessageRequest{
                .text = QStringLiteral("Datei FL_") + mark + QStringLiteral(" nicht gefunden!"),
                .caption = QStringLiteral("Achtung"),
                .icon = kv::MessageIcon::Warning}));
            EXPECT_TRUE(client.end());
        },
        true);
}
