#include "faultof.h"
#include "sampleserver.h"

#include "platform/automation/activation.h"
#include "platform/automation/progidregistry.h"
#include "platform/automation/runningobjecttable.h"
#include "platform/clock/clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using kv::AutomationFault;

namespace {

// A class registered for the length of a test: every create gives the one instance.
class RegisteredSample : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kv::ProgIdRegistry::instance().registerClass(kClassId, {QStringLiteral("Probe.Anwendung"),
                                                                QStringLiteral("Probe.Anwendung.15")},
                                                     [this] {
                                                         ++created;
                                                         return &server;
                                                     });
    }

    void TearDown() override { kv::ProgIdRegistry::instance().unregisterClass(kClassId); }

    const QString kClassId = QStringLiteral("{probe-class}");
    SampleServer server;
    int created = 0;
};

} // namespace

TEST_F(RegisteredSample, NotRegisteredAndNotRunningAreToldApart)
{
    EXPECT_EQ(faultOf([] { kv::getActiveObject(QStringLiteral("Niemand.Anwendung")); }), AutomationFault::NotRegistered);
    EXPECT_EQ(faultOf([] { kv::createObject(QStringLiteral("Niemand.Anwendung")); }), AutomationFault::NotRegistered);
    EXPECT_EQ(faultOf([] { kv::getActiveObject(QStringLiteral("probe.anwendung")); }), AutomationFault::NotRunning);
}

TEST_F(RegisteredSample, CreateUsesTheFactoryUnderEveryProgIdWithoutCase)
{
    for (const char *progId : {"Probe.Anwendung", "PROBE.ANWENDUNG.15", "probe.anwendung"})
        EXPECT_EQ(kv::createObject(QString::fromLatin1(progId)).object(), &server) << progId;
    EXPECT_EQ(created, 3);
}

TEST_F(RegisteredSample, ARunningObjectIsFoundUnderEachProgIdOfItsClassUntilRevoked)
{
    auto &table = kv::RunningObjectTable::instance();
    const int cookie = table.registerObject(QStringLiteral("Probe.Anwendung.15"), &server);
    EXPECT_EQ(kv::getActiveObject(QStringLiteral("probe.anwendung")).object(), &server);
    EXPECT_EQ(kv::getActiveObject(QStringLiteral("Probe.Anwendung.15")).get(QStringLiteral("Caption")),
              QVariant(QStringLiteral("Probe")));
    table.revoke(cookie);
    EXPECT_EQ(faultOf([] { kv::getActiveObject(QStringLiteral("Probe.Anwendung")); }), AutomationFault::NotRunning);
}

TEST_F(RegisteredSample, ALingeringEntryEndsWhenTheClockPassesItsTime)
{
    kv::FakeClock clock;
    kv::ClockScope scope(clock);
    auto &table = kv::RunningObjectTable::instance();
    const int cookie = table.registerObject(QStringLiteral("Probe.Anwendung"), &server);
    table.revokeAt(cookie, clock.nowMs() + 3000);
    clock.advance(2999);
    EXPECT_EQ(kv::getActiveObject(QStringLiteral("Probe.Anwendung")).object(), &server);
    clock.advance(1);
    EXPECT_EQ(faultOf([] { kv::getActiveObject(QStringLiteral("Probe.Anwendung")); }), AutomationFault::NotRunning);
}

TEST_F(RegisteredSample, AnEntryEndsWithItsObject)
{
    auto other = std::make_unique<SampleServer>();
    kv::RunningObjectTable::instance().registerObject(QStringLiteral("Probe.Anwendung"), other.get());
    EXPECT_EQ(kv::getActiveObject(QStringLiteral("Probe.Anwendung")).object(), other.get());
    other.reset();
    EXPECT_EQ(faultOf([] { kv::getActiveObject(QStringLiteral("Probe.Anwendung")); }), AutomationFault::NotRunning);
}

TEST(ProgIdRegistry, AFactoryThatFailsIsReportedAsCreateFailed)
{
    auto &registry = kv::ProgIdRegistry::instance();
    registry.registerClass(QStringLiteral("{kaputt}"), {QStringLiteral("Kaputt.Anwendung")},
                           []() -> QObject * { throw kv::Error(QStringLiteral("Start"), 1, QStringLiteral("fehlt")); });
    EXPECT_EQ(faultOf([] { kv::createObject(QStringLiteral("Kaputt.Anwendung")); }), AutomationFault::CreateFailed);
    registry.registerClass(QStringLiteral("{kaputt}"), {QStringLiteral("Kaputt.Anwendung")}, [] { return nullptr; });
    EXPECT_EQ(faultOf([] { kv::createObject(QStringLiteral("Kaputt.Anwendung")); }), AutomationFault::CreateFailed);
    registry.unregisterClass(QStringLiteral("{kaputt}"));
    EXPECT_FALSE(registry.isRegistered(QStringLiteral("Kaputt.Anwendung")));
    EXPECT_EQ(faultOf([] { kv::RunningObjectTable::instance().registerObject(QStringLiteral("Kaputt.Anwendung"), nullptr); }),
              AutomationFault::NotRegistered);
}

namespace {

// A server that notes its final release.
class ReleaseCountingServer : public kv::AutomationObject
{
public:
    int finalReleases = 0;

protected:
    void lastClientReleased() override { ++finalReleases; }
};

} // namespace

TEST(ClientReferences, CopiesOfAReferenceCountOnceAndTheLastReleaseReachesTheServer)
{
    ReleaseCountingServer server;
    {
        const kv::AutomationRef first(&server);
        const kv::AutomationRef copy = first;
        EXPECT_EQ(server.clientReferences(), 1);
        {
            const kv::AutomationRef second(&server);
            EXPECT_EQ(server.clientReferences(), 2);
        }
        EXPECT_EQ(server.finalReleases, 0);
    }
    EXPECT_EQ(server.clientReferences(), 0);
    EXPECT_EQ(server.finalReleases, 1);

    // A reference that outlives its server releases nothing.
    auto *gone = new ReleaseCountingServer;
    const kv::AutomationRef stale(gone);
    delete gone;
    EXPECT_EQ(faultOf([&] { stale.call(QStringLiteral("Caption")); }), AutomationFault::Disconnected);
}
