#include "faultof.h"
#include "sampleserver.h"

#include "platform/automation/automationref.h"
#include "platform/automation/dispatcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <optional>

using kv::AutomationFault;
using kv::AutomationRef;
using kv::Dispatcher;

TEST(Dispatcher, FindsDeclaredMembersWithoutRegardToCase)
{
    SampleServer server;
    for (const char *name : {"Caption", "caption", "CAPTION", "cApTiOn"})
        EXPECT_EQ(Dispatcher::call(&server, QString::fromLatin1(name)), QVariant(QStringLiteral("Probe"))) << name;
    Dispatcher::put(&server, u"CAPTION", QStringLiteral("Neu"));
    EXPECT_EQ(server.caption(), QStringLiteral("Neu"));
}

TEST(Dispatcher, RefusesEveryUndeclaredName)
{
    auto *server = new SampleServer;
    QPointer<SampleServer> alive(server);
    for (const char *name : {"deleteLater", "objectName", "setObjectName", "destroyed", "objectNameChanged",
                             "Hidden", "disconnectClients", "screenCall", "NoSuchMember", ""}) {
        EXPECT_EQ(faultOf([&] { Dispatcher::call(server, QString::fromLatin1(name)); }), AutomationFault::NoMember)
            << name;
        EXPECT_FALSE(Dispatcher::hasMember(server, QString::fromLatin1(name))) << name;
    }
    EXPECT_EQ(faultOf([&] { Dispatcher::put(server, u"objectName", QStringLiteral("x")); }), AutomationFault::NoMember);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(alive);
    EXPECT_EQ(server->hiddenCalls(), 0);
    EXPECT_TRUE(server->objectName().isEmpty());
    delete server;
}

TEST(Dispatcher, WritingAPropertyWithoutWriteIsRefused)
{
    SampleServer server;
    EXPECT_EQ(faultOf([&] { Dispatcher::put(&server, u"Twice", 3); }), AutomationFault::NoMember);
}

TEST(Dispatcher, MissingArgumentsArriveAsNoValueKeptApartFromFalseZeroAndEmptyText)
{
    SampleServer server;
    struct Case
    {
        QVariantList args;
        QVariant second;
    };
    const Case cases[] = {
        {{QStringLiteral("a")}, QVariant()},
        {{QStringLiteral("a"), false}, QVariant(false)},
        {{QStringLiteral("a"), 0}, QVariant(0)},
        {{QStringLiteral("a"), QString()}, QVariant(QString())},
    };
    for (const Case &c : cases) {
        const QVariantList result = Dispatcher::call(&server, u"Echo", c.args).toList();
        ASSERT_EQ(result.size(), 2);
        EXPECT_EQ(result.at(1).isValid(), c.second.isValid());
        EXPECT_EQ(result.at(1).metaType(), c.second.metaType());
    }
    // No value at all for the first, required-by-position argument is still passed.
    EXPECT_FALSE(Dispatcher::call(&server, u"Echo").toList().at(0).isValid());
}

TEST(Dispatcher, ConvertsArgumentsToTypedParametersAsComDoes)
{
    SampleServer server;
    struct Case
    {
        const char *member;
        QVariantList args;
        QVariant expected;
        std::optional<AutomationFault> fault;
    };
    const Case cases[] = {
        {"Twice", {21}, 42, std::nullopt},
        {"Twice", {QStringLiteral("21")}, 42, std::nullopt},
        {"Twice", {true}, -2, std::nullopt},
        {"Twice", {kv::variantBool(true)}, -2, std::nullopt},
        {"Twice", {QStringLiteral("einundzwanzig")}, {}, AutomationFault::ArgumentType},
        {"Twice", {QVariantList{1}}, {}, AutomationFault::ArgumentType},
        {"Twice", {}, {}, AutomationFault::ArgumentCount},
        {"Twice", {QVariant()}, {}, AutomationFault::ArgumentCount},
        {"Twice", {1, 2}, {}, AutomationFault::ArgumentCount},
        {"Greet", {QStringLiteral("Welt")}, QStringLiteral("Hallo Welt"), std::nullopt},
        {"Greet", {12}, QStringLiteral("Hallo 12"), std::nullopt},
        {"Greet", {true}, {}, AutomationFault::ArgumentType},
        {"Negate", {false}, true, std::nullopt},
        {"Negate", {kv::variantBool(true)}, false, std::nullopt},
        {"Negate", {QStringLiteral("ja")}, {}, AutomationFault::ArgumentType},
        {"IsChild", {QStringLiteral("kein Objekt")}, {}, AutomationFault::ArgumentType},
    };
    for (const Case &c : cases) {
        const QString member = QString::fromLatin1(c.member);
        QVariant result;
        const auto fault = faultOf([&] { result = Dispatcher::call(&server, member, c.args); });
        EXPECT_EQ(fault, c.fault) << c.member << " " << QVariant(c.args).toString().toStdString();
        if (!c.fault) {
            EXPECT_EQ(result, c.expected) << c.member;
        }
    }
}

namespace {

class Unseen; // declared ahead only: moc finds no meta type for it

// Members the dispatcher cannot pass an argument to.
class HalfSeenServer : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE KV_AUTOMATION void Take(Unseen *item) { mTaken = item; }
    Q_INVOKABLE KV_AUTOMATION QVariant Give(Unseen *item)
    {
        mTaken = item;
        return {};
    }

private:
    Unseen *mTaken = nullptr;
};

} // namespace

TEST(Dispatcher, AMemberWithATypeItCannotKnowIsRefusedWhateverItReturns)
{
    HalfSeenServer server;
    SampleServer other;
    for (const char *member : {"Take", "Give"}) {
        for (const QVariantList &args : {QVariantList{}, QVariantList{AutomationRef(&other).toVariant()}}) {
            EXPECT_EQ(faultOf([&] { Dispatcher::call(&server, QString::fromLatin1(member), args); }),
                      AutomationFault::Exception)
                << member << " " << args.size();
        }
    }
}

TEST(Dispatcher, EachClassAnswersWithItsOwnMembersWhateverWasCalledBefore)
{
    SampleServer sample;
    HalfSeenServer half;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(Dispatcher::call(&sample, u"caption"), QVariant(QStringLiteral("Probe")));
        EXPECT_EQ(faultOf([&] { Dispatcher::call(&half, u"caption"); }), AutomationFault::NoMember);
        EXPECT_TRUE(Dispatcher::hasMember(&half, u"TAKE"));
        EXPECT_FALSE(Dispatcher::hasMember(&sample, u"TAKE"));
        EXPECT_FALSE(Dispatcher::hasCommand(&half, u"refresh"));
        EXPECT_TRUE(Dispatcher::hasCommand(&sample, u"refresh"));
        Dispatcher::put(&sample, u"CAPTION", QStringLiteral("Probe"));
        EXPECT_EQ(faultOf([&] { Dispatcher::put(&half, u"Caption", QStringLiteral("x")); }), AutomationFault::NoMember);
    }
}

TEST(Dispatcher, AMemberThatFailsGivesTheClientAnAutomationErrorWithItsDescription)
{
    SampleServer server;
    QList<kv::Error> seen;
    kv::ErrorHandlerScope handler([&](const kv::Error &error) { seen.append(error); });
    try {
        Dispatcher::call(&server, u"fail");
        FAIL() << "no error";
    } catch (const kv::Error &error) {
        EXPECT_EQ(error.subSystem(), kv::kAutomationSubSystem);
        EXPECT_EQ(kv::automationFault(error), AutomationFault::Exception);
        EXPECT_EQ(error.subCode(), int(0x80020009));
        EXPECT_EQ(error.description(), QStringLiteral("Zeichnung gesperrt"));
    }
    // The client's handler sees the automation error once, not the server's own.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first().subSystem(), kv::kAutomationSubSystem);
}

TEST(Dispatcher, MenuCommandsAndAutomationMembersReachOnlyTheirOwnKind)
{
    SampleServer server;
    int raised = 0;
    kv::ErrorHandlerScope handler([&](const kv::Error &) { ++raised; });

    // A menu command runs by symbol, without regard to case.
    EXPECT_TRUE(Dispatcher::hasCommand(&server, u"REFRESH"));
    EXPECT_TRUE(Dispatcher::tryCall(&server, u"refresh"));
    EXPECT_EQ(server.refreshes(), 1);

    // Nothing else is a command: no automation member, no untagged or Qt member.
    QVariant result;
    for (const char16_t *name : {u"caption", u"Hidden", u"deleteLater", u"DATEIPROJEKTEXPLORER"}) {
        EXPECT_FALSE(Dispatcher::hasCommand(&server, name));
        EXPECT_FALSE(Dispatcher::tryCall(&server, name, &result));
    }
    EXPECT_EQ(raised, 0) << "a symbol without a command is no error";

    // No automation client reaches the command.
    EXPECT_FALSE(Dispatcher::hasMember(&server, u"Refresh"));
    EXPECT_EQ(faultOf([&] { Dispatcher::call(&server, u"Refresh"); }), AutomationFault::NoMember);
    EXPECT_EQ(faultOf([&] { AutomationRef(&server).call(QStringLiteral("REFRESH")); }), AutomationFault::NoMember);
    EXPECT_EQ(server.refreshes(), 1);
    EXPECT_EQ(server.hiddenCalls(), 0);
}

TEST(Dispatcher, VariantBoolTravelsAsMinusOneAndZero)
{
    SampleServer server;
    AutomationRef ref(&server);
    for (const QVariant &value : {QVariant(true), QVariant(-1), kv::variantBool(true)}) {
        ref.put(QStringLiteral("Visible"), value);
        const QVariant visible = ref.get(QStringLiteral("Visible"));
        EXPECT_TRUE(kv::isVariantBool(visible));
        EXPECT_EQ(visible.toInt(), -1);
        EXPECT_EQ(visible, QVariant(-1));
    }
    ref.put(QStringLiteral("Visible"), false);
    EXPECT_EQ(ref.get(QStringLiteral("Visible")), QVariant(0));
    EXPECT_NE(ref.get(QStringLiteral("Visible")), QVariant());
}

TEST(Dispatcher, ParameterisedPropertiesTakeTheirIndexFirst)
{
    SampleServer server;
    AutomationRef ref(&server);
    ref.put(QStringLiteral("item"), {2}, QStringLiteral("zwei"));
    EXPECT_EQ(ref.get(QStringLiteral("ITEM"), {2}), QVariant(QStringLiteral("zwei")));
    EXPECT_FALSE(ref.get(QStringLiteral("Item"), {3}).isValid());
}

TEST(AutomationRef, ObjectResultsAreReferencesThatDieWithTheirObject)
{
    SampleServer server;
    AutomationRef ref(&server);
    const AutomationRef child = ref.getObject(QStringLiteral("Child"));
    EXPECT_EQ(child.get(QStringLiteral("Caption")), QVariant(QStringLiteral("Kind")));
    EXPECT_EQ(child, ref.getObject(QStringLiteral("child")));
    EXPECT_EQ(ref.call(QStringLiteral("IsChild"), {child.toVariant()}), QVariant(true));
    EXPECT_EQ(faultOf([&] { ref.getObject(QStringLiteral("Caption")); }), AutomationFault::ArgumentType);

    delete child.object();
    EXPECT_EQ(faultOf([&] { child.get(QStringLiteral("Caption")); }), AutomationFault::Disconnected);
    EXPECT_EQ(faultOf([&] { AutomationRef().call(QStringLiteral("Caption")); }), AutomationFault::NoObject);
}

TEST(AutomationRef, DisconnectedServersRefuseEveryCallOfOldReferences)
{
    SampleServer server;
    AutomationRef ref(&server);
    const AutomationRef child = ref.getObject(QStringLiteral("Child"));
    server.disconnectClients();
    for (const AutomationRef &old : {ref, child}) {
        EXPECT_EQ(faultOf([&] { old.get(QStringLiteral("Caption")); }), AutomationFault::Disconnected);
        EXPECT_EQ(faultOf([&] { old.put(QStringLiteral("Caption"), QStringLiteral("x")); }), AutomationFault::Disconnected);
    }
}

namespace {

// A server that refuses calls while it is busy and logs what reaches it.
class GatedServer : public SampleServer
{
public:
    bool busy = false;
    QStringList seen;

protected:
    void screenCall(const kv::AutomationCall &call) override
    {
        seen.append(QStringLiteral("%1 %2").arg(call.kind == kv::AutomationCall::Put ? "put" : "call", call.member));
        if (busy)
            throw kv::automationError(AutomationFault::Busy, QStringLiteral("beschäftigt"));
        if (call.member == QLatin1String("Explode"))
            throw std::runtime_error("kaputt");
    }
};

} // namespace

TEST(AutomationObject, SeesEveryCallFirstAndMayRefuseIt)
{
    GatedServer server;
    AutomationRef ref(&server);
    ref.put(QStringLiteral("Caption"), QStringLiteral("a"));
    EXPECT_EQ(faultOf([&] { ref.call(QStringLiteral("Unknown")); }), AutomationFault::NoMember);
    EXPECT_EQ(faultOf([&] { ref.call(QStringLiteral("Explode")); }), AutomationFault::Exception);
    server.busy = true;
    EXPECT_EQ(faultOf([&] { ref.get(QStringLiteral("Caption")); }), AutomationFault::Busy);
    EXPECT_EQ(server.seen, (QStringList{"put Caption", "call Unknown", "call Explode", "call Caption"}));
    EXPECT_EQ(server.caption(), QStringLiteral("a"));
}

#include "dispatcher_test.moc"
