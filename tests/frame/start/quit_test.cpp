// The application's quit: the desktop value back, a running server of the
// family asked to quit, the own server stopped, the message loop ended; a
// family server that does not run is passed over without a word.

#include "startfixture.h"

#include "frame/start/apperrorhandler.h"
#include "frame/start/comcomponent.h"

#include "platform/automation/automationobject.h"
#include "platform/automation/progidregistry.h"
#include "platform/automation/runningobjecttable.h"

namespace {

const QString kFamilyServer = QStringLiteral("ZAFSServ.Application");

// The family's server as far as the quit needs it.
class FamilyServer : public kv::AutomationObject
{
    Q_OBJECT

public:
    Q_INVOKABLE KV_AUTOMATION void Quit() { ++quits; }

    int quits = 0;
};

class QuitTest : public StartTest
{
protected:
    QuitTest() { kv::ProgIdRegistry::instance().registerClass(kClassId, {kFamilyServer}, [this] { return &server; }); }
    ~QuitTest() override { kv::ProgIdRegistry::instance().unregisterClass(kClassId); }

    const QString kClassId = QStringLiteral("{family-server}");
    FamilyServer server;
};

TEST_F(QuitTest, RestoresTheDesktopEndsTheFamilyServerAndStops)
{
    KOR2000 &app = makeApplication();
    app.setSavedForegroundLockTimeout(200000);
    kv::RunningObjectTable::instance().registerObject(kFamilyServer, &server);
    kv::ErrorHandlerScope running(APPERRORHANDLER);

    app.QUIT();

    EXPECT_EQ(server.quits, 1);
    EXPECT_EQ(userValue(QStringLiteral("\\Control Panel\\Desktop"), QStringLiteral("ForegroundLockTimeout")).toInt(),
              200000);
    EXPECT_FALSE(app.COMCOMPONENT()->isStarted());
    EXPECT_TRUE(app.isQuitting());
}

TEST_F(QuitTest, AFamilyServerThatDoesNotRunIsPassedOverQuietly)
{
    KOR2000 &app = makeApplication();
    kv::ErrorHandlerScope running(APPERRORHANDLER);

    app.QUIT();

    EXPECT_EQ(server.quits, 0);
    EXPECT_TRUE(ui.beeps().isEmpty());
    // The fixture's scripted answer would take a message box without a failure.
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_TRUE(app.isQuitting());
}

} // namespace

#include "quit_test.moc"
