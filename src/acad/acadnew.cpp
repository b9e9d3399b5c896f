#include "acad/acadnew.h"

#include "acad/acadcmd.h"
#include "acad/acadretry.h"
#include "acad/acadshow.h"
#include "acad/commandstrings.h"

bool ACADNEW(const QString &templateFile)
{
    const bool created = acad::withRetry(acad::retryStart(), false, [&] {
        const kv::AutomationRef &app = acad::connection().OACAD;
        switch (acad::currentRelease()) {
        case acad::Release::R15: {
            const kv::AutomationRef document = app.getObject(QStringLiteral("ActiveDocument"));
            if (document.call(QStringLiteral("GetVariable"), {QStringLiteral("SDI")}).toInt() > 0)
                document.call(QStringLiteral("New"), {templateFile});
            else
                app.getObject(QStringLiteral("Documents")).call(QStringLiteral("Add"), {templateFile});
            return true;
        }
        case acad::Release::R14:
            app.getObject(QStringLiteral("ActiveDocument")).call(QStringLiteral("New"), {templateFile});
            return true;
        case acad::Release::Other:
            break;
        }
        return false;
    });
    // Outside the retry: each call gives up on its own, so a drawing once
    // created is never created again.
    for (const QString &command : {acad::cmd::ND1(), acad::cmd::ND2(), acad::cmd::ND3()})
        ACADCMD(command);
    ACADSHOW();
    return created;
}
