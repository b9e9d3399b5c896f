#include "shellcommandsfixture.h"

#include "gui/menudispatch.h"
#include "settings/globals.h"

const QString ShellCommandsTest::kWork = QStringLiteral("C:\\ZONARA\\DBK\\");
const QString ShellCommandsTest::kSys = QStringLiteral("C:\\ZONARA\\SYS\\");

ShellCommandsTest::ShellCommandsTest()
{
    Globals &g = globals();
    g.workFolder = QStringLiteral("C:\\Zonara\\dbk\\");
    g.gcSYSPath = kSys;
    g.gcPRGPath = QStringLiteral("C:\\ZONARA\\PRG\\");
}

ShellCommandsTest::~ShellCommandsTest()
{
    Globals &g = globals();
    g.workFolder.clear();
    g.gcSYSPath.clear();
    g.gcPRGPath.clear();
}

void ShellCommandsTest::dispatch(const char *symbol)
{
    EXPECT_TRUE(frame::dispatchMenuCommand(shell.get(), {0, QString::fromLatin1(symbol), nullptr})) << symbol;
}
