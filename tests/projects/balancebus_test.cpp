// The drawing side as a second process on the session bus: it reaches the
// project window through APPLICATIONWINDOW.ACTIVEDOCUMENT and sends the
// balance requests, while the program answers them and shows its boxes.

#include "balancefixture.h"

#include "projects/balancerequests.h"
#include "projects/wdtapm.h"

#include "frame/myshellwindow.h"
#include "frame/start/comcomponent.h"
#include "platform/automation/dbusserver.h"

#include "runprogram.h"

#include <QDBusConnection>
#include <QMap>
#include <QProcess>
#include <QTest>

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

} // namespace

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
