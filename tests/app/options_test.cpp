// The program's own options, and the program itself run with the silent
// registration switches on a temporary prefix.

#include "app/programoptions.h"

#include "platform/registry/registry.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ProgramOptions, TakesItsOwnAndPassesTheRestOn)
{
    const auto options = app::ProgramOptions::parse(
        {QStringLiteral("--prefix=/tmp/p"), QStringLiteral("/REGISTER"), QStringLiteral("--work-folder"),
         QStringLiteral("D:\\PLAN\\DBK\\"), QStringLiteral("--cad-window"), QStringLiteral("--cad-release=14"),
         QStringLiteral("--cad-not-installed"), QStringLiteral("-unregserver")});
    EXPECT_TRUE(options.error.isEmpty());
    EXPECT_EQ(options.prefix, QStringLiteral("/tmp/p"));
    EXPECT_EQ(options.workFolder, QStringLiteral("D:\\PLAN\\DBK\\"));
    EXPECT_TRUE(options.cadWindow);
    EXPECT_EQ(options.cadRelease, cadsim::Release::R14);
    EXPECT_FALSE(options.cadInstalled);
    EXPECT_EQ(options.passOn, (QStringList{QStringLiteral("/REGISTER"), QStringLiteral("-unregserver")}));
    EXPECT_EQ(options.given, (QStringList{QStringLiteral("--work-folder=D:\\PLAN\\DBK\\"), QStringLiteral("--cad-window"),
                                          QStringLiteral("--cad-release=14"), QStringLiteral("--cad-not-installed")}));
}

TEST(ProgramOptions, RefusesWhatItDoesNotKnow)
{
    for (const QStringList &arguments : {QStringList{QStringLiteral("--cad-release=13")},
                                         QStringList{QStringLiteral("--prefix")},
                                         QStringList{QStringLiteral("--verbose")}}) {
        EXPECT_FALSE(app::ProgramOptions::parse(arguments).error.isEmpty()) << qPrintable(arguments.join(u' '));
    }
    const auto defaults = app::ProgramOptions::parse({});
    EXPECT_TRUE(defaults.error.isEmpty());
    EXPECT_EQ(defaults.cadRelease, cadsim::Release::R15);
    EXPECT_TRUE(defaults.cadInstalled);
}

// The program on its own prefix, with its activation files kept there too.
class Program : public ::testing::Test
{
protected:
    int run(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.path() + QStringLiteral("/data"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KORVANEL_PROGRAM),
                      QStringList{QStringLiteral("--prefix=") + folder.path() + QStringLiteral("/prefix")} + arguments);
        if (!process.waitForFinished(60000)) {
            process.kill();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    bool registered() const
    {
        kv::Registry registry(folder.path() + QStringLiteral("/prefix"));
        return registry.hasKey(kv::RegRoot::ClassesRoot, QStringLiteral("Korvanel2000.Application\\CurVer"));
    }

    QTemporaryDir folder;
};

TEST_F(Program, RegistersAndUnregistersSilentlyAndEnds)
{
    ASSERT_EQ(run({QStringLiteral("/RegServer")}), 0);
    EXPECT_TRUE(registered());
    EXPECT_TRUE(QFile::exists(folder.path()
                              + QStringLiteral("/data/dbus-1/services/org.korvanel.Automation.korvanel2000_application.service")));
    ASSERT_EQ(run({QStringLiteral("-UNREGSERVER")}), 0);
    EXPECT_FALSE(registered());
}

TEST_F(Program, EndsWithAMessageOnAnUnknownOption)
{
    EXPECT_EQ(run({QStringLiteral("--unbekannt")}), 2);
}

} // namespace
