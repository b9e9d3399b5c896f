#include "acad/_MapClasses/mapapplication.h"

#include "acad/acaddde.h"
#include "acad/acaderror.h"
#include "acad/acadprogid.h"
#include "acad/acadretry.h"
#include "acad/acadtrace.h"
#include "acad/astext.h"
#include "acad/commandstrings.h"
#include "acad/sendcommand.h"

#include "settings/logging.h"
#include "platform/automation/activation.h"
#include "platform/automation/windowdirectory.h"
#include "platform/dde/ddeclient.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"

#include <algorithm>

namespace {

// The program's comparison of texts that are not exact: the text begins with
// the other, here without regard to case.
bool beginsWith(const QString &text, const QString &start)
{
    return kv::upper(text).startsWith(kv::upper(start));
}

// Opens the conversation on the topic "SYSTEM" and requests data there once,
// naming the topic as the item; the answer is not used.
void openSystemTopic(kv::DdeClient &client)
{
    client.connect(acad::kDdeTopic);
    client.request(acad::kDdeTopic);
}

void tellProfileSet(const QString &profile)
{
    kv::ui().messages->show({.text = QStringLiteral("Ich habe in AutoCAD das Profil '") + profile
                                     + QStringLiteral("'\r\nals aktuelles Benutzerprofil gesetzt!"),
                             .caption = QStringLiteral("Zonara"),
                             .icon = kv::MessageIcon::Information});
}

} // namespace

MAPAPPLICATION::MAPAPPLICATION()
    : mApplicationHandler(kv::currentErrorHandler())
{
}

MAPAPPLICATION &MAPAPPLICATION::INIT(const QString &progId, const QString &profile,
                                     const std::optional<QString> &applicationName)
{
    mProfil = profile;
    kv::ErrorHandlerScope applicationHandler(mApplicationHandler);
    for (bool restarted = false;; restarted = true) {
        create(progId);
        try {
            mRunning = kv::getActiveObject(acad::kAcadProgId);
        } catch (const kv::Error &) {
        }
        if (profileTakes()) {
            startDrawingSide(applicationName.value_or(profile));
            return *this;
        }
        if (restarted) {
            const QString why = QStringLiteral("AutoCAD hat das Profil '%1' nicht übernommen (aktuell: '%2'); "
                                               "die Zonara-Anwendung wurde nicht gestartet.")
                                    .arg(mProfil, mProfileReadBack);
            LOGGING(why);
            qCWarning(acad::lcAcad).noquote() << why;
            return *this;
        }
        QUIT();
        tellProfileSet(mProfil);
    }
}

QVariant MAPAPPLICATION::QUIT()
{
    mProfileReadBack.clear();
    mRunning = {};
    return Quit();
}

QString MAPAPPLICATION::MAPVERSION()
{
    kv::ErrorHandlerScope applicationHandler(mApplicationHandler);
    return askThroughUsers1(acad::cmd::MV1(), Tries::ForOneMinute).value_or(QStringLiteral("?"));
}

MAPAPPLICATION &MAPAPPLICATION::SHOW()
{
    kv::WindowDirectory &windows = kv::WindowDirectory::instance();
    if (const quintptr handle = windows.find(Caption())) {
        windows.showMaximized(handle);
        windows.bringToFront(handle);
    }
    return *this;
}

MAPAPPLICATION &MAPAPPLICATION::EXECUTE(const QString &command)
{
    acad::retryAttempts(acad::retryStart(), false, [&] {
        kv::DdeClient client(acad::kDdeService);
        openSystemTopic(client);
        client.execute(command);
        return true;
    });
    return *this;
}

bool MAPAPPLICATION::ISMENU(const QString &group)
{
    kv::ErrorHandlerScope applicationHandler(mApplicationHandler);
    const acad::CommandText query = acad::cmd::mapMenuGroup(group);
    if (query.isRefused()) {
        acad::logRefused(query);
        return false;
    }
    const std::optional<QString> reported = askThroughUsers1(query.text(), Tries::Once);
    return reported && beginsWith(*reported, group);
}

bool MAPAPPLICATION::ISARX(const QString &name) const
{
    const QVariantList loaded = mRunning.call(QStringLiteral("ListArx")).toList();
    return std::any_of(loaded.begin(), loaded.end(),
                       [&](const QVariant &entry) { return beginsWith(entry.toString(), name); });
}

MAPAPPLICATION &MAPAPPLICATION::LOADARX(const QString &name)
{
    const QString upperName = kv::upper(name);
    if (!ISARX(upperName))
        mRunning.call(QStringLiteral("LoadArx"), {upperName});
    return *this;
}

// Passes until the profile read back is the wanted one, quietly, for up to
// 60 seconds; a pass that changes the profile is followed by one that sees it.
bool MAPAPPLICATION::profileTakes()
{
    const qint64 start = acad::retryStart();
    kv::ErrorHandlerScope quiet(ACADERROR);
    for (;;) {
        try {
            if (pass())
                return true;
        } catch (const kv::Error &) {
        }
        if (!acad::nextAttempt(start))
            return false;
    }
}

bool MAPAPPLICATION::pass()
{
    const kv::AutomationRef preferences = Preferences();
    mProfileReadBack = preferences.get(QStringLiteral("ActiveProfile")).toString();
    if (!mProfil.isEmpty())
        preferences.put(QStringLiteral("ActiveProfile"), mProfil);
    return mProfileReadBack == mProfil;
}

void MAPAPPLICATION::startDrawingSide(const QString &applicationName)
{
    const QString name = kv::upper(applicationName);
    if (name.contains(u"QUADRAL")) {
        EXECUTE(acad::cmd::mapLoadQuadral());
        EXECUTE(acad::cmd::mapLoadStart());
        EXECUTE(acad::cmd::mapStartUp());
    } else if (name.contains(u"KORVANEL")) {
        EXECUTE(acad::cmd::mapLoadStart());
        EXECUTE(acad::cmd::mapStartUp());
    }
}

// The earlier value of USERS1 is read once: a later attempt would find the
// answer of an earlier one there. It goes back once the query may have run,
// also when the attempts failed.
std::optional<QString> MAPAPPLICATION::askThroughUsers1(const QString &query, Tries tries)
{
    std::optional<QString> previous;
    bool asked = false;
    const auto attempt = [&]() -> std::optional<QString> {
        if (!previous)
            previous = users1();
        kv::DdeClient client(acad::kDdeService);
        openSystemTopic(client);
        asked = true;
        client.execute(query);
        return users1();
    };
    std::optional<QString> answer;
    if (tries == Tries::ForOneMinute) {
        answer = acad::retryAttempts(acad::retryStart(), std::optional<QString>(), attempt);
    } else {
        try {
            answer = attempt();
        } catch (const kv::Error &) {
        }
    }
    if (asked)
        execute(acad::cmd::MV2(*previous));
    return answer;
}

QString MAPAPPLICATION::users1() const
{
    return acad::asText(ActiveDocument().call(QStringLiteral("GetVariable"), {QStringLiteral("USERS1")}));
}

void MAPAPPLICATION::execute(const acad::CommandText &command)
{
    if (command.isRefused())
        acad::logRefused(command);
    else
        EXECUTE(command.text());
}
