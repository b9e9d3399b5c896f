#include "cadfixture.h"

#include "cadsim/installation.h"

using kv::AutomationFault;
using kv::AutomationRef;

namespace {

const QString kProgId = QStringLiteral("AutoCAD.Application");

} // namespace

TEST_F(CadFixture, CreateObjectStartsAnInstanceThatGetActiveObjectFindsUntilQuit)
{
    makeSystem();
    EXPECT_EQ(faultOf([] { kv::getActiveObject(kProgId); }), AutomationFault::NotRunning);

    const AutomationRef acad = createAcad();
    EXPECT_TRUE(system->isRunning());
    EXPECT_EQ(acad.get(QStringLiteral("Visible")), QVariant(0));  // started by automation: hidden
    for (const char *progId : {"AutoCAD.Application", "autocad.application.15"})
        EXPECT_EQ(kv::getActiveObject(QString::fromLatin1(progId)), acad) << progId;
    EXPECT_EQ(createAcad(), acad);  // one instance

    const AutomationRef document = acad.getObject(QStringLiteral("ActiveDocument"));
    acad.call(QStringLiteral("Quit"));
    EXPECT_FALSE(system->isRunning());
    EXPECT_EQ(faultOf([] { kv::getActiveObject(kProgId); }), AutomationFault::NotRunning);
    for (const AutomationRef &old : {acad, document})
        EXPECT_EQ(faultOf([&] { old.get(QStringLiteral("Name")); }), AutomationFault::Disconnected);

    // The next create starts a new instance.
    const AutomationRef again = createAcad();
    EXPECT_NE(again, acad);
    EXPECT_EQ(again.getObject(QStringLiteral("ActiveDocument")).get(QStringLiteral("Name")),
              QVariant(QStringLiteral("Zeichnung1.dwg")));
}

TEST_F(CadFixture, NotInstalledIsNotRegisteredAndInstallingWritesTheVersionKeys)
{
    makeSystem(cadsim::Release::R15, false);
    EXPECT_EQ(faultOf([] { kv::getActiveObject(kProgId); }), AutomationFault::NotRegistered);
    EXPECT_EQ(faultOf([this] { createAcad(); }), AutomationFault::NotRegistered);

    system->install();
    const QString root = QStringLiteral("Software\\Autodesk\\AutoCAD");
    const QString version = registry.value(kv::RegRoot::LocalMachine, root, QStringLiteral("CurVer")).toString();
    const QString product =
        registry.value(kv::RegRoot::LocalMachine, root + u'\\' + version, QStringLiteral("CurVer")).toString();
    const QString productKey = root + u'\\' + version + u'\\' + product;
    EXPECT_EQ(version, QStringLiteral("R15.0"));
    EXPECT_TRUE(registry.value(kv::RegRoot::LocalMachine, productKey, QStringLiteral("ProductName")).toString().contains(
        QStringLiteral("Map")));
    EXPECT_FALSE(registry.value(kv::RegRoot::LocalMachine, productKey, QStringLiteral("Release")).toString().isEmpty());
    EXPECT_EQ(faultOf([] { kv::getActiveObject(kProgId); }), AutomationFault::NotRunning);

    system->uninstall();
    EXPECT_EQ(faultOf([this] { createAcad(); }), AutomationFault::NotRegistered);
}

TEST_F(CadFixture, ASystemOnAStoreWithItsKeysIsInstalledAndKeepsItsProfiles)
{
    makeSystem();
    AutomationRef acad = createAcad();
    AutomationRef profiles = acad.getObject(QStringLiteral("Preferences")).getObject(QStringLiteral("Profiles"));
    profiles.call(QStringLiteral("CopyProfile"), {profiles.get(QStringLiteral("ActiveProfile")), QStringLiteral("Zonara Korvanel 5")});
    profiles.put(QStringLiteral("ActiveProfile"), QStringLiteral("zonara korvanel 5"));
    acad.getObject(QStringLiteral("Preferences")).getObject(QStringLiteral("Files")).put(QStringLiteral("SupportPath"),
                                                                                          QStringLiteral("C:\\ZONARA\\SYS;C:\\X"));
    acad.call(QStringLiteral("Quit"));
    system.reset();

    // A new simulation on the same store: installed, same profile, same paths.
    system = std::make_unique<cadsim::CadSystem>(registry);
    EXPECT_TRUE(system->isInstalled());
    acad = createAcad();
    const AutomationRef preferences = acad.getObject(QStringLiteral("Preferences"));
    EXPECT_EQ(preferences.getObject(QStringLiteral("Profiles")).get(QStringLiteral("ActiveProfile")),
              QVariant(QStringLiteral("Zonara Korvanel 5")));
    EXPECT_EQ(preferences.getObject(QStringLiteral("Files")).get(QStringLiteral("SupportPath")),
              QVariant(QStringLiteral("C:\\ZONARA\\SYS;C:\\X")));
}

TEST_F(CadFixture, AProfileWrittenBeforeStartIsTheOneTheInstanceStartsWith)
{
    makeSystem();
    system->installation().copyProfile(cadsim::Installation::kDefaultProfile, QStringLiteral("Zonara Korvanel 5"));
    system->installation().setStartProfile(QStringLiteral("Zonara Korvanel 5"));
    const AutomationRef acad = createAcad();
    EXPECT_EQ(acad.getObject(QStringLiteral("Preferences")).getObject(QStringLiteral("Profiles")).get(QStringLiteral("ActiveProfile")),
              QVariant(QStringLiteral("Zonara Korvanel 5")));
}
