// The registration switches and the automation server's registration: the
// thirteen keys in order, the activation files, the messages, and the ends of
// registration runs; what automation clients can reach of the application.

#include "frame/start/clsid_kor2000.h"
#include "frame/start/comcomponent.h"
#include "frame/start/kor2000.h"
#include "frame/start/registrationswitches.h"
#include "frame/start/serverregistration.h"

#include "platform/automation/activation.h"
#include "platform/automation/dbusnames.h"
#include "platform/automation/dispatcher.h"
#include "platform/automation/progidregistry.h"
#include "platform/registry/registry.h"

#include "../framefixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kProgram = QStringLiteral("/opt/korvanel/bin/korvanel");

struct SwitchCase
{
    QStringList arguments;
    bool registerWithMessage;
    bool unregisterWithMessage;
    bool registerSilently;
    bool unregisterSilently;
    const char *message;
};

class Switches : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P(Switches, AreWholeArgumentsInAnyLetterCase)
{
    const SwitchCase &c = GetParam();
    const auto switches = frame::RegistrationSwitches::fromArguments(c.arguments);
    EXPECT_EQ(switches.registerWithMessage, c.registerWithMessage);
    EXPECT_EQ(switches.unregisterWithMessage, c.unregisterWithMessage);
    EXPECT_EQ(switches.registerSilently, c.registerSilently);
    EXPECT_EQ(switches.unregisterSilently, c.unregisterSilently);
    EXPECT_EQ(switches.messageText(), QString::fromUtf8(c.message));
    EXPECT_EQ(switches.any(), c.registerWithMessage || c.unregisterWithMessage || c.registerSilently
                                  || c.unregisterSilently);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Switches,
    ::testing::Values(SwitchCase{{}, false, false, false, false, ""},
                      SwitchCase{{"/register"}, true, false, false, false, "registered!"},
                      SwitchCase{{"-Register"}, true, false, false, false, "registered!"},
                      SwitchCase{{"/UNREGISTER"}, false, true, false, false, "unregistered!"},
                      SwitchCase{{"/RegServer"}, false, false, true, false, ""},
                      SwitchCase{{"-unregserver"}, false, false, false, true, ""},
                      SwitchCase{{"/REGISTER", "/UNREGSERVER"}, true, false, false, true, ""},
                      SwitchCase{{"/UNREGISTER", "/REGISTER"}, true, true, false, false, "unregistered!"},
                      SwitchCase{{"/Automation"}, false, false, false, false, ""},
                      // Values that merely contain a switch are no switches.
                      SwitchCase{{"--prefix=/tmp/regserver/x"}, false, false, false, false, ""},
                      SwitchCase{{"/REGISTERED"}, false, false, false, false, ""},
                      SwitchCase{{"REGISTER"}, false, false, false, false, ""}));

QStringList keyLines(const QList<frame::RegistrationKey> &keys)
{
    QStringList lines;
    for (const frame::RegistrationKey &key : keys)
        lines.append(key.path + QStringLiteral(" = ") + key.value.value_or(QStringLiteral("(none)")));
    return lines;
}

TEST(ServerKeys, AreTheThirteenInTheirOrder)
{
    const QString id = CLSID_KOR2000().text();
    EXPECT_EQ(id.size(), 38);
    EXPECT_EQ(id, CLSID_KOR2000().text()) << "one fixed class id";
    const QString start = kProgram + QStringLiteral(" /Automation");
    EXPECT_EQ(keyLines(frame::serverRegistrationKeys(kProgram)),
              (QStringList{
                  "Korvanel2000.Application.15 = Korvanel2000-ActiveXServer",
                  "Korvanel2000.Application.15\\CLSID = " + id,
                  "Korvanel2000.Application = Korvanel2000-ActiveXServer",
                  "Korvanel2000.Application\\CLSID = " + id,
                  "Korvanel2000.Application\\CurVer = Korvanel2000.Application.15",
                  "CLSID\\" + id + " = Korvanel2000-ActiveXServer",
                  "CLSID\\" + id + "\\LocalServer = " + start,
                  "CLSID\\" + id + "\\LocalServer32 = " + start,
                  "CLSID\\" + id + "\\ProgID = Korvanel2000.Application.15",
                  "CLSID\\" + id + "\\VersionIndependentProgID = Korvanel2000.Application",
                  "APPID\\" + id + " = Korvanel2000-ActiveXServer",
                  "APPID\\KORVANEL = (none)",
                  "APPID\\KORVANEL\\APPID = " + id,
              }));
}

TEST(ServerKeys, TheFirstFailingWriteStopsTheList)
{
    QList<frame::RegistrationKey> written;
    const bool done = frame::writeServerRegistration(kProgram, [&written](const frame::RegistrationKey &key) {
        written.append(key);
        return written.size() < 5;
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(written, frame::serverRegistrationKeys(kProgram).mid(0, 5));
}

// The application object of a process started with some arguments, on the
// test's prefix, with its activation files in a folder of the test.
class RegistrationRun : public FrameTest
{
protected:
    std::unique_ptr<KOR2000> start(const QStringList &arguments, const QString &program = kProgram)
    {
        frame::StartEnvironment environment;
        environment.arguments = arguments;
        environment.programPath = program;
        environment.serverOptions = {QStringLiteral("--prefix=") + prefix.path()};
        environment.activationFolder = activation.path();
        environment.serveOnBus = false;
        return std::make_unique<KOR2000>(environment);
    }

    // The keys of the server in the registry store, with their default values.
    QStringList storedKeys() const
    {
        QStringList lines;
        for (const frame::RegistrationKey &key : frame::serverRegistrationKeys(kProgram)) {
            if (!kv::Registry::instance().hasKey(kv::RegRoot::ClassesRoot, key.path))
                continue;
            const QVariant value = kv::Registry::instance().value(kv::RegRoot::ClassesRoot, key.path, QString());
            lines.append(key.path + QStringLiteral(" = ")
                         + (value.isValid() ? value.toString() : QStringLiteral("(none)")));
        }
        return lines;
    }

    bool activationFilesExist() const
    {
        return QFile::exists(kv::activationFilePath(QStringLiteral("Korvanel2000.Application"), activation.path()))
            && QFile::exists(kv::activationFilePath(QStringLiteral("Korvanel2000.Application.15"), activation.path()));
    }

    QTemporaryDir activation;
};

TEST_F(RegistrationRun, EveryStartRegistersTheServer)
{
    const auto application = start({});
    EXPECT_EQ(storedKeys(), keyLines(frame::serverRegistrationKeys(kProgram)));
    EXPECT_FALSE(application->REGISTRATIONEXIT().toBool());
    EXPECT_FALSE(application->isQuitting());
    EXPECT_TRUE(ui.messages().isEmpty());

    QFile file(kv::activationFilePath(QStringLiteral("Korvanel2000.Application"), activation.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Exec='%1' '--prefix=%2' '/Automation'").arg(kProgram, prefix.path())))
        << text.toStdString();
}

TEST_F(RegistrationRun, RegisterInLowerCaseTellsAndEndsWithoutAWindow)
{
    ui.answerMessage(kv::MessageAnswer::Ok);
    const auto application = start({QStringLiteral("/register")});
    EXPECT_EQ(storedKeys().size(), 13);
    EXPECT_TRUE(activationFilesExist());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("Server successfully registered!"));
    EXPECT_EQ(ui.messages()[0].caption, QStringLiteral("Command Line Switch Processing"));
    EXPECT_EQ(ui.messages()[0].owner, nullptr);
    EXPECT_EQ(ui.messages()[0].buttons, kv::MessageButtons::Ok);
    EXPECT_TRUE(application->REGISTRATIONEXIT().toBool());
    EXPECT_TRUE(application->isQuitting());
    EXPECT_EQ(application->APPLICATIONWINDOW(), nullptr);
}

TEST_F(RegistrationRun, UnregisterTellsAndRemovesEverything)
{
    start({})->COMCOMPONENT()->ShutDown();
    ui.answerMessage(kv::MessageAnswer::Ok);
    const auto application = start({QStringLiteral("-UNREGISTER")});
    EXPECT_TRUE(storedKeys().isEmpty());
    EXPECT_FALSE(activationFilesExist());
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Server successfully unregistered!")});
    EXPECT_TRUE(application->REGISTRATIONEXIT().toBool());
}

TEST_F(RegistrationRun, SilentSwitchesShowNothing)
{
    // Register, then unregister: the last switch tested is silent.
    auto application = start({QStringLiteral("/REGISTER"), QStringLiteral("/unregserver")});
    EXPECT_TRUE(storedKeys().isEmpty());
    EXPECT_FALSE(activationFilesExist());
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(application->REGISTRATIONEXIT().toBool());
    application.reset();

    application = start({QStringLiteral("/RegServer")});
    EXPECT_EQ(storedKeys().size(), 13);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(application->REGISTRATIONEXIT().toBool());
}

TEST_F(RegistrationRun, APathNamedLikeASwitchIsNoSwitch)
{
    const auto application = start({QStringLiteral("--prefix=/srv/regserver")}, QStringLiteral("/srv/-REGSERVER/korvanel"));
    EXPECT_FALSE(application->REGISTRATIONEXIT().toBool());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(RegistrationRun, AFailedRegistrationIsReportedAndTheStartGoesOn)
{
    // A file where the activation folder should be: the files cannot be written.
    prefix.writeFile(QStringLiteral("C:\\BLOCKED"), "x");
    frame::StartEnvironment environment;
    environment.programPath = kProgram;
    environment.activationFolder = prefix.host(QStringLiteral("C:\\BLOCKED")) + QStringLiteral("/services");
    environment.serveOnBus = false;
    ui.answerMessage(kv::MessageAnswer::Ok);
    KOR2000 application(environment);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("ActiveX Server Registration Error Encountered"));
    EXPECT_TRUE(ui.messages()[0].caption.isEmpty());
    EXPECT_FALSE(application.REGISTRATIONEXIT().toBool());
}

TEST_F(RegistrationRun, ClientsReachTheApplicationButNotItsStartOrQuit)
{
    const auto application = start({});
    EXPECT_TRUE(application->COMCOMPONENT()->Interactive());
    EXPECT_TRUE(application->COMCOMPONENT()->isLocked());
    const kv::AutomationRef client = kv::createObject(QStringLiteral("korvanel2000.application.15"));
    EXPECT_EQ(client.object(), application.get());
    for (const char *member : {"START", "QUIT", "PROCESSCOMMANDLINE", "REGISTERCOMPONENT", "UNREGISTERCOMPONENT",
                               "Exec", "Quit", "deleteLater"}) {
        EXPECT_FALSE(kv::Dispatcher::hasMember(application.get(), QString::fromLatin1(member))) << member;
        EXPECT_THROW(client.call(QString::fromLatin1(member)), kv::Error) << member;
    }
    EXPECT_FALSE(application->isQuitting()) << "no client ended the program";

    application->COMCOMPONENT()->ShutDown();
    EXPECT_FALSE(kv::ProgIdRegistry::instance().isRegistered(QStringLiteral("Korvanel2000.Application")));
}

TEST_F(RegistrationRun, TheAutomationSystemStartsItNotInteractive)
{
    const auto application = start({QStringLiteral("/Automation")});
    EXPECT_FALSE(application->COMCOMPONENT()->Interactive());
    EXPECT_FALSE(application->COMCOMPONENT()->isLocked());
    EXPECT_FALSE(application->REGISTRATIONEXIT().toBool());
}

} // namespace
