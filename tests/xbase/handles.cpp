/*
 * Runs lock scenarios between two table handles. HandleInProbe talks to a second process one text
 * line at a time: it writes a command to the process's standard input and reads one answer line
 * back. runScenario sends each step to A, which always lives in this process, or to B, which lives
 * either in the probe or here too, and compares each answer with the expected one.
 */
#include "handles.h"

#include "platform/winpath/prefix.h"

#include <gtest/gtest.h>

namespace xbasetest {

HandleInProbe::HandleInProbe()
{
    // The probe gets the C drive prefix as its only argument; started stays false if the process
    // has not started within 10 s.
    mProcess.start(QStringLiteral(XBASE_LOCKPROBE), {kv::Prefix::driveC()});
    started = mProcess.waitForStarted(10000);
}

HandleInProbe::~HandleInProbe()
{
    // Asks the probe to end; a probe still running after 10 s is killed so the destructor cannot
    // hang.
    mProcess.write("quit\n");
    if (!mProcess.waitForFinished(10000))
        mProcess.kill();
}

QString HandleInProbe::run(const QString &line)
{
    send(line);
    return answer();
}

void HandleInProbe::send(const QString &line)
{
    mProcess.write(line.toUtf8() + '\n');
}

QString HandleInProbe::answer()
{
    // Waits until a whole line is buffered; 10 s without new data gives the text "no answer"
    // instead.
    while (!mProcess.canReadLine()) {
        if (!mProcess.waitForReadyRead(10000))
            return QStringLiteral("no answer");
    }
    return QString::fromUtf8(mProcess.readLine()).trimmed();
}

bool runScenario(std::span<const Step> steps, bool otherProcess)
{
    HandleHere a;
    std::unique_ptr<Side> b;
    if (otherProcess) {
        auto probe = std::make_unique<HandleInProbe>();
        if (!probe->started)
            return false;
        b = std::move(probe);
    } else {
        b = std::make_unique<HandleHere>();
    }
    for (const Step &step : steps) {
        SCOPED_TRACE(std::string(1, step.side) + ": " + step.command);
        // Any side letter other than 'A' goes to B.
        Side &side = step.side == 'A' ? static_cast<Side &>(a) : *b;
        EXPECT_EQ(side.run(QString::fromLatin1(step.command)), QString::fromLatin1(step.answer));
    }
    return true;
}

} // namespace xbasetest
