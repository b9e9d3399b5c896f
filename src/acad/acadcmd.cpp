#include "acad/acadcmd.h"

#include "acad/acaddde.h"
#include "acad/acadgetprop.h"
#include "acad/acadretry.h"

#include "platform/dde/ddeclient.h"

namespace {

// Release 14: the exchange is repeated on one client until it succeeds or the
// routine's time is up; then the last error ends the attempt.
void executeOverDde(const QString &command, qint64 startMs)
{
    kv::DdeClient client(acad::kDdeService);
    for (;;) {
        try {
            client.connect(acad::kDdeTopic);
            client.execute(command);
            client.close();
            return;
        } catch (const kv::Error &) {
            if (!acad::nextAttempt(startMs))
                throw;
        }
    }
}

} // namespace

void ACADCMD(const QString &command)
{
    const qint64 start = acad::retryStart();
    acad::connection().gcAcadCaption = ACADGETPROP(QStringLiteral("CAPTION"));
    acad::withRetry(start, false, [&] {
        switch (acad::currentRelease()) {
        case acad::Release::R15:
            acad::connection()
                .OACAD.getObject(QStringLiteral("ActiveDocument"))
                .call(QStringLiteral("SendCommand"), {command});
            break;
        case acad::Release::R14:
            executeOverDde(command, start);
            break;
        case acad::Release::Other:
            break;
        }
        return true;
    });
}
