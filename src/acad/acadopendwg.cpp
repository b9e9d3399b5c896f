#include "acad/acadopendwg.h"

#include "acad/acadcall.h"
#include "acad/acadcmd.h"
#include "acad/acadnew.h"
#include "acad/acadsetprop.h"
#include "acad/commandstrings.h"

#include "platform/error/error.h"
#include "platform/winpath/winpath.h"

bool ACADOPENDWG(const QString &file, const QString &templateFile)
{
    bool missing = false;
    try {
        ACADSETPROP(QStringLiteral("VISIBLE"), true);
        if (winpath::Environment::instance().isFile(file)) {
            ACADCALL(QStringLiteral("OPEN"), {file});
            ACADCMD(acad::cmd::OD1());
            ACADCMD(acad::cmd::OD2());
        } else {
            missing = true;
            if (ACADNEW(templateFile))
                ACADCALL(QStringLiteral("SAVEAS"), {file});
        }
    } catch (const kv::Error &) {
        // The program's error handler has dealt with it; the result stands.
    }
    return missing;
}
