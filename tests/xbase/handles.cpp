#include "handles.h"

#include "platform/winpath/prefix.h"

namespace xbasetest {

HandleInProbe::HandleInProbe()
{
    mProcess.start(QStringLiteral(XBASE_LOCKPROBE), {kv::Prefix::driveC()});
    started = mProcess.waitForStarted(10000);
}

HandleInProbe::~HandleInProbe()
{
    mProcess.write("quit\n");
    if (!mProcess.waitForFinished(10000))
        mProcess.kill();
}

QString HandleInProbe::run(const QString &line)
{
    mProcess.write(line.toUtf8() + '\n');
    while (!mProcess.canReadLine()) {
        if (!mProcess.waitForReadyRead(10000))
            return QStringLiteral("no answer");
    }
    return QString::fromUtf8(mProcess.readLine()).trimmed();
}

} // namespace xbasetest
