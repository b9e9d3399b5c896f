// The check at start: it runs after the explorer when "OnlineUpdate" is "1",
// and without a server set it reaches out to nobody and shows nothing.

#include "../start/startfixture.h"

#include "gui/registryaccess.h"
#include "frame/myshellwindow.h"
#include "settings/registrykeys.h"
#include "options/extrasoptions.h"

#include "ftp/recordingftp.h"

namespace {

struct StartCase
{
    const char *name;
    const char *onlineUpdate;
    const char *server;   // "UpdateServer"; empty: none
    QStringList calls;
};

void PrintTo(const StartCase &c, std::ostream *out)
{
    *out << c.name;
}

class StartCheck : public StartTest, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(StartCheck, ConnectsOnlyWhenSwitchedOnAndAServerIsSet)
{
    const StartCase &c = GetParam();
    testsupport::RecordingFtp ftp;
    ftp.files.insert(QStringLiteral("korva5/version.dat"), "5 141226");
    RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, options::kOnlineUpdate, QString::fromLatin1(c.onlineUpdate));
    RegistryWrite(QStringLiteral("LM"), frame::kProductKey, QStringLiteral("UpdateServer"), QString::fromLatin1(c.server));
    KOR2000 &app = makeApplication();
    app.setMessageLoop([&] { app.APPLICATIONWINDOW()->close(); });
    const qsizetype boxesBefore = ui.messages().size();

    app.START();

    EXPECT_EQ(ftp.calls, c.calls);
    // The CAD system's first start says one word; the check says none.
    EXPECT_EQ(ui.messages().size(), boxesBefore + 1);
    EXPECT_EQ(ui.pendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Start, StartCheck,
    ::testing::Values(StartCase{"NoServerSet", "1", "", {}},
                      StartCase{"SwitchedOff", "0", "updates.example", {}},
                      StartCase{"ServerSet", "1", "updates.example",
                                {"connect updates.example:21 tls", "cd korva5/", "head version.dat 100", "disconnect"}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
