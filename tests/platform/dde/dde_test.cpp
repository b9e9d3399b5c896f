/*
 * Checks DdeServer and DdeClient against each other in one process. A RecordingServer registers a
 * service with a SYSTEM topic, logs each executed command and answers requests with "topic|item".
 * A DdeClient finds it by service and topic names without regard to case. Each failure arrives as
 * a kv::Error from the DDE subsystem whose genCode is a DdeFault, and faultOf turns that into an
 * optional so expectations compare faults directly. The tests cover the Windows-1252 bytes of
 * commands, lost servers, failures injected per step, and handlers that throw.
 */
#include "platform/dde/ddeclient.h"
#include "platform/dde/ddeserver.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using kv::DdeFault;

namespace {

// Runs work and returns the fault it raised, or nullopt when it finished; an error from another
// subsystem still yields a fault but fails the subSystem check.
template<typename Work>
std::optional<DdeFault> faultOf(Work work)
{
    try {
        work();
    } catch (const kv::Error &error) {
        EXPECT_EQ(error.subSystem(), kv::kDdeSubSystem);
        return DdeFault(error.genCode());
    }
    return std::nullopt;
}

// A server that records what it receives.
struct RecordingServer
{
    explicit RecordingServer(const QString &service = QStringLiteral("autocad.r14.dde"))
        : server(service)
    {
        server.addTopic(QStringLiteral("SYSTEM"));
        server.setExecuteHandler([this](const QString &topic, const QByteArray &command) {
            // The hex form and the raw bytes both keep any bytes that are not ASCII.
            received.append(topic + u':' + QString::fromLatin1(command.toHex()));
            bytes.append(command);
        });
        // Echoes topic and item, so a reply shows which topic the server saw and which item was
        // sent.
        server.setRequestHandler([](const QString &topic, const QString &item) {
            return QStringLiteral("%1|%2").arg(topic, item).toLatin1();
        });
    }

    kv::DdeServer server;
    QStringList received;
    QList<QByteArray> bytes;
};

} // namespace

TEST(Dde, AClientConnectsRequestsExecutesAndClosesWithNamesWithoutCase)
{
    RecordingServer autocad;
    kv::DdeClient client(QStringLiteral("AutoCAD.R14.DDE"));
    client.connect(QStringLiteral("system"));
    EXPECT_TRUE(client.isConnected());
    // The reply carries the topic as the client spelled it, followed by an empty item.
    EXPECT_EQ(client.request(QString()), QByteArray("system|"));
    client.execute(QStringLiteral("(F:NEU) "));
    client.close();
    EXPECT_FALSE(client.isConnected());
    ASSERT_EQ(autocad.bytes.size(), 1);
    EXPECT_EQ(autocad.bytes.first(), QByteArray("(F:NEU) "));
    // Once closed, the client refuses to execute and raises NotConnected.
    EXPECT_EQ(faultOf([&] { client.execute(QStringLiteral("x")); }), DdeFault::NotConnected);
}

TEST(Dde, TextIsSentAsWindows1252Bytes)
{
    RecordingServer autocad;
    kv::DdeClient client(QStringLiteral("autocad.r14.dde"));
    client.connect(QStringLiteral("SYSTEM"));
    // The ä of a QString leaves as the single byte 0xE4, while a QByteArray goes out unchanged.
    client.execute(QStringLiteral("za-fläche 12345 "));
    client.execute(QByteArray("\xE4\xDF", 2));
    ASSERT_EQ(autocad.bytes.size(), 2);
    EXPECT_EQ(autocad.bytes.at(0), QByteArray("za-fl\xE4" "che 12345 "));
    EXPECT_EQ(autocad.bytes.at(1), QByteArray("\xE4\xDF", 2));
}

TEST(Dde, UnknownServicesTopicsAndEndedServersRaise)
{
    auto autocad = std::make_unique<RecordingServer>();
    kv::DdeClient client(QStringLiteral("autocad.r14.dde"));
    EXPECT_EQ(faultOf([&] { client.request(QString()); }), DdeFault::NotConnected);
    // A topic the server lacks fails the same way as an absent service.
    EXPECT_EQ(faultOf([&] { client.connect(QStringLiteral("DRAWING")); }), DdeFault::NoService);
    EXPECT_EQ(faultOf([] { kv::DdeClient(QStringLiteral("excel")).connect(QStringLiteral("SYSTEM")); }), DdeFault::NoService);

    client.connect(QStringLiteral("SYSTEM"));
    // Ending the server drops the client's conversation, and reconnecting then finds no service.
    autocad.reset();
    EXPECT_FALSE(client.isConnected());
    EXPECT_EQ(faultOf([&] { client.execute(QStringLiteral("(F:NEU) ")); }), DdeFault::NotConnected);
    EXPECT_EQ(faultOf([&] { client.connect(QStringLiteral("SYSTEM")); }), DdeFault::NoService);
}

TEST(Dde, InjectedFailuresHitTheNextExchangesOfTheirStepOnly)
{
    RecordingServer autocad;
    // Each injection fails the next count exchanges of its step: connect once, execute twice, and
    // request not at all.
    autocad.server.injectFailure(kv::DdeStep::Connect, DdeFault::Busy, 1);
    autocad.server.injectFailure(kv::DdeStep::Execute, DdeFault::NotProcessed, 2);
    kv::DdeClient client(QStringLiteral("autocad.r14.dde"));
    EXPECT_EQ(faultOf([&] { client.connect(QStringLiteral("SYSTEM")); }), DdeFault::Busy);
    EXPECT_EQ(faultOf([&] { client.connect(QStringLiteral("SYSTEM")); }), std::nullopt);
    EXPECT_EQ(faultOf([&] { client.request(QString()); }), std::nullopt);
    EXPECT_EQ(faultOf([&] { client.execute(QStringLiteral("1 ")); }), DdeFault::NotProcessed);
    EXPECT_EQ(faultOf([&] { client.execute(QStringLiteral("2 ")); }), DdeFault::NotProcessed);
    EXPECT_EQ(faultOf([&] { client.execute(QStringLiteral("3 ")); }), std::nullopt);
    // Failed executes never reach the handler, so only the third command is recorded.
    EXPECT_EQ(autocad.bytes, QList<QByteArray>{"3 "});
}

TEST(Dde, AHandlerThatThrowsRefusesTheExchange)
{
    kv::DdeServer server(QStringLiteral("autocad.r14.dde"));
    server.addTopic(QStringLiteral("SYSTEM"));
    server.setExecuteHandler([](const QString &, const QByteArray &command) {
        if (command.startsWith("busy"))
            throw kv::ddeError(DdeFault::Busy, QStringLiteral("beschäftigt"));
        throw kv::Error(QStringLiteral("AutoCAD"), 3, QStringLiteral("unbekannter Befehl"));
    });
    kv::DdeClient client(QStringLiteral("autocad.r14.dde"));
    client.connect(QStringLiteral("SYSTEM"));
    // A DDE error thrown by the handler keeps its fault, while any other kv::Error reaches the
    // client as NotProcessed.
    EXPECT_EQ(faultOf([&] { client.execute(QStringLiteral("busy ")); }), DdeFault::Busy);
    EXPECT_EQ(faultOf([&] { client.execute(QStringLiteral("x ")); }), DdeFault::NotProcessed);
}
