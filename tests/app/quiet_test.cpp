// The program run as a user starts it writes no trace to standard error; the
// trace categories speak only when QT_LOGGING_RULES switches them on.

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What the program wrote to standard error when it ran the silent
// registration switch (its start without a window) on a fresh prefix, without
// a session bus.
QString standardErrorOfARun(const QString &loggingRules)
{
    QTemporaryDir folder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!loggingRules.isEmpty())
        env.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KORVANEL_PROGRAM),
                  {QStringLiteral("--prefix=") + folder.filePath(QStringLiteral("prefix")), QStringLiteral("/REGSERVER")});
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the program did not end";
    }
    EXPECT_EQ(program.exitCode(), 0);
    return QString::fromLocal8Bit(program.readAllStandardError());
}

TEST(Quiet, NoTraceOnStandardErrorUnlessTheLoggingRulesAskForIt)
{
    EXPECT_EQ(standardErrorOfARun({}), QString());
    const QString traced = standardErrorOfARun(QStringLiteral("korvanel.*=true;kv.*=true"));
    EXPECT_TRUE(traced.contains(QStringLiteral("kv.lib: Automatisierungsserver nicht gestartet"))) << qPrintable(traced);
}

} // namespace
