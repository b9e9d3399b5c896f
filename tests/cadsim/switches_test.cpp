#include "cadfixture.h"

#include "platform/dde/ddeclient.h"
#include "platform/dde/ddeerror.h"

using kv::AutomationFault;
using kv::AutomationRef;

namespace {

const QString kProgId = QStringLiteral("AutoCAD.Application");

std::optional<kv::DdeFault> ddeFaultOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const kv::Error &error) {
        return kv::DdeFault(error.genCode());
    }
    return std::nullopt;
}

} // namespace

TEST_F(CadFixture, BusyRefusesEveryCallUntilTheClockReachesItsTime)
{
    makeSystem();
    const AutomationRef acad = createAcad();
    system->setBusyUntil(clock.nowMs() + 20000);
    const AutomationRef found = kv::getActiveObject(kProgId);  // the lookup itself still works

    for (int second = 0; second < 20; ++second) {
        EXPECT_EQ(faultOf([&] { acad.get(QStringLiteral("Caption")); }), AutomationFault::Busy) << second;
        clock.advance(1000);
    }
    EXPECT_EQ(faultOf([&] { acad.get(QStringLiteral("Caption")); }), std::nullopt);
    EXPECT_EQ(system->journal().entries({cadsim::Journal::Kind::Refused}).size(), 20);
    EXPECT_EQ(found, acad);
}

TEST_F(CadFixture, BusyAndFailingReachTheDdeChannelOfRelease14)
{
    makeSystem(cadsim::Release::R14);
    system->start();
    kv::DdeClient client(QStringLiteral("AUTOCAD.R14.DDE"));
    client.connect(QStringLiteral("system"));

    system->setBusyUntil(clock.nowMs() + 5000);
    EXPECT_EQ(ddeFaultOf([&] { client.execute(QStringLiteral("(F:NEU) ")); }), kv::DdeFault::Busy);
    clock.advance(5000);
    EXPECT_EQ(ddeFaultOf([&] { client.execute(QStringLiteral("(F:NEU) ")); }), std::nullopt);
    system->setFailingAll(true);
    EXPECT_EQ(ddeFaultOf([&] { client.execute(QStringLiteral("(C:MENUINIT) ")); }), kv::DdeFault::NotProcessed);
    EXPECT_EQ(system->journal().commands(), QStringList{"(F:NEU) "});
}

TEST_F(CadFixture, FailingOneMemberLeavesTheOthersWorking)
{
    makeSystem();
    const AutomationRef acad = createAcad();
    const AutomationRef document = acad.getObject(QStringLiteral("ActiveDocument"));
    system->setFailingMember(QStringLiteral("sendcommand"));
    struct Case
    {
        const char *member;
        QVariantList args;
        std::optional<AutomationFault> fault;
    };
    const Case cases[] = {
        {"SendCommand", {QStringLiteral("(F:NEU) ")}, AutomationFault::Exception},
        {"SENDCOMMAND", {QStringLiteral("(F:NEU) ")}, AutomationFault::Exception},
        {"GetVariable", {QStringLiteral("ACADVER")}, std::nullopt},
        {"Name", {}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(faultOf([&] { document.call(QString::fromLatin1(c.member), c.args); }), c.fault) << c.member;
    EXPECT_TRUE(system->journal().commands().isEmpty());

    system->setFailingMember(QString());
    system->setFailingAll(true);
    for (const char *member : {"Caption", "Visible", "Documents", "ListArx"})
        EXPECT_EQ(faultOf([&] { acad.get(QString::fromLatin1(member)); }), AutomationFault::Exception) << member;
    system->setFailingAll(false);
    EXPECT_EQ(faultOf([&] { document.call(QStringLiteral("SendCommand"), {QStringLiteral("(F:NEU) ")}); }), std::nullopt);
}

TEST_F(CadFixture, AfterQuitTheInstanceLingersForItsSecondsRefusingEveryCall)
{
    makeSystem();
    system->setLingerSeconds(10);
    const AutomationRef acad = createAcad();
    acad.call(QStringLiteral("Quit"));
    EXPECT_FALSE(system->isRunning());

    for (int second = 0; second < 10; ++second) {
        const AutomationRef lingering = kv::getActiveObject(kProgId);
        EXPECT_EQ(lingering, acad) << second;
        EXPECT_EQ(faultOf([&] { lingering.get(QStringLiteral("Caption")); }), AutomationFault::Disconnected);
        clock.advance(1000);
    }
    EXPECT_EQ(faultOf([] { kv::getActiveObject(kProgId); }), AutomationFault::NotRunning);
}

TEST_F(CadFixture, CreateObjectWhileTheOldInstanceLingersStartsANewOne)
{
    makeSystem();
    system->setLingerSeconds(10);
    const AutomationRef first = createAcad();
    first.call(QStringLiteral("Quit"));
    const AutomationRef second = createAcad();
    EXPECT_NE(second, first);
    EXPECT_EQ(kv::getActiveObject(kProgId), second);
    EXPECT_EQ(second.get(QStringLiteral("Visible")), QVariant(0));
}
