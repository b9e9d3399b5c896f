#include "acadfixture.h"

#include "acad/_MapClasses/mapapplication.h"
#include "acad/acaderror.h"
#include "acad/acadretry.h"
#include "acad/getmapversion.h"
#include "cadsim/acadapplication.h"
#include "cadsim/journal.h"

#include <functional>
#include <optional>

using cadsim::Journal;

namespace {

const QString kLoadQuadral = QStringLiteral("(ARXLOAD \"quadral\") ");
const QString kLoadStart = QStringLiteral("(load \"start\") ");
const QString kStartUp = QStringLiteral("(s::startup) ");
const QString kMv1 = QStringLiteral("(setvar \"users1\" (map_version)) ");

QString restoring(const QString &escaped)
{
    return QStringLiteral("(setvar \"users1\" \"%1\") ").arg(escaped);
}

} // namespace

// Release 14 runs with the profile "X"; the profiles "P" and "Korvanel" exist.
class MapApplicationTest : public AcadTest
{
protected:
    MapApplicationTest() { startRelease(cadsim::Release::R14); }

    void startRelease(cadsim::Release release)
    {
        makeSystem(release);
        for (const QString &profile : {QStringLiteral("X"), QStringLiteral("P"), QStringLiteral("Korvanel")})
            system->installation().copyProfile(cadsim::Installation::kDefaultProfile, profile);
        system->start()->setActiveProfile(QStringLiteral("X"));
        system->lisp().setMapVersion(QStringLiteral("6.0"));
        system->journal().clear();
    }

    QStringList entriesOf(Journal::Kind kind) const
    {
        QStringList texts;
        for (const Journal::Entry &entry : system->journal().entries({kind}))
            texts.append(entry.text);
        return texts;
    }

    qsizetype callsOf(const QString &call) const { return calls().count(call); }

    MAPAPPLICATION map;
};

TEST_F(MapApplicationTest, InitMakesTheProfileCurrentAndStartsTheDrawingSideByApplicationName)
{
    const struct
    {
        QString profile;
        std::optional<QString> application;
        QStringList sent;
    } cases[] = {
        {"P", "Quadral-Map", {kLoadQuadral, kLoadStart, kStartUp}},
        {"P", "zonara korvanel", {kLoadStart, kStartUp}},
        {"P", "Anderes", {}},
        {"Korvanel", std::nullopt, {kLoadStart, kStartUp}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.application.value_or(QStringLiteral("<Profil>")).toStdString());
        system->application()->setActiveProfile(QStringLiteral("X"));
        system->journal().clear();

        map.INIT(MAPAPPLICATION::kDefaultProgId, c.profile, c.application);

        EXPECT_EQ(system->application()->activeProfile(), c.profile);
        EXPECT_EQ(map.profileReadBack(), c.profile);
        EXPECT_EQ(map.PROFIL(), c.profile);
        EXPECT_EQ(callsOf(QStringLiteral("AcadPreferencesR14.ActiveProfile()")), 2);
        EXPECT_EQ(entriesOf(Journal::Kind::DdeExecute), c.sent);
        EXPECT_EQ(entriesOf(Journal::Kind::DdeRequest).size(), c.sent.size());
        EXPECT_FALSE(map.runningApplication().isNull());
    }
    EXPECT_TRUE(handled.isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(MapApplicationTest, AProfileThatNeverTakesRestartsTheCadSystemOnceThenGivesUp)
{
    ui.answerMessage(kv::MessageAnswer::Ok);
    const qint64 start = clock.nowMs();

    map.INIT(MAPAPPLICATION::kDefaultProgId, QStringLiteral("Fehlt"), QStringLiteral("Korvanel"));

    EXPECT_GE(clock.nowMs() - start, 2 * acad::kRetryLimitMs);
    EXPECT_LE(clock.nowMs() - start, 2 * (acad::kRetryLimitMs + acad::kRetryPauseMs));
    EXPECT_EQ(messages(), QStringList{"Zonara: Ich habe in AutoCAD das Profil 'Fehlt'\r\n"
                                      "als aktuelles Benutzerprofil gesetzt!"});
    EXPECT_EQ(ui.messages().first().icon, kv::MessageIcon::Information);
    EXPECT_EQ(ui.pendingAnswers(), 0);
    EXPECT_EQ(entriesOf(Journal::Kind::Process),
              (QStringList{"beendet", "gestartet (Automation, unsichtbar)"}));
    EXPECT_TRUE(entriesOf(Journal::Kind::DdeExecute).isEmpty());
    EXPECT_EQ(map.profileReadBack(), "X");
    // The refused passes stay quiet: nothing reached the application's handler.
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(MapApplicationTest, Release15OffersNeitherTheProfileNorTheDdeServiceTheClassNeeds)
{
    startRelease(cadsim::Release::R15);
    ui.answerMessage(kv::MessageAnswer::Ok);
    qint64 start = clock.nowMs();

    map.INIT(MAPAPPLICATION::kDefaultProgId, QStringLiteral("P"), QStringLiteral("Korvanel"));

    EXPECT_GE(clock.nowMs() - start, 2 * acad::kRetryLimitMs);
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(map.profileReadBack().isEmpty());
    EXPECT_TRUE(system->journal().commands().isEmpty());

    start = clock.nowMs();
    map.EXECUTE(kLoadStart);

    EXPECT_GE(clock.nowMs() - start, acad::kRetryLimitMs);
    EXPECT_LE(clock.nowMs() - start, acad::kRetryLimitMs + acad::kRetryPauseMs);
    EXPECT_TRUE(system->journal().commands().isEmpty());
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(MapApplicationTest, AnErrorOutsideThePassesReachesTheHandlerInForceWhenTheObjectWasMade)
{
    {
        kv::ErrorHandlerScope quiet(ACADERROR);
        EXPECT_THROW(map.INIT(QStringLiteral("Nicht.Registriert"), QStringLiteral("P")), kv::Error);
    }
    ASSERT_EQ(handled.size(), 1);
    EXPECT_EQ(handled.first().subSystem(), "OLE Automation Client");
    EXPECT_TRUE(fixtureHandlerInForce());
}

TEST_F(MapApplicationTest, TheMapVersionComesOverDdeAndUsers1KeepsItsValue)
{
    map.INIT(MAPAPPLICATION::kDefaultProgId, QStringLiteral("X"));
    const struct
    {
        QString before;
        QString escaped;
    } cases[] = {
        {QStringLiteral("Plan 7"), QStringLiteral("Plan 7")},
        {QStringLiteral("C:\\Pläne\\\"Süd\""), QStringLiteral("C:\\\\Pläne\\\\\\\"Süd\\\"")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        system->setVariable(QStringLiteral("USERS1"), c.before);
        system->journal().clear();

        EXPECT_EQ(map.MAPVERSION(), "6.0");

        EXPECT_EQ(users1(), c.before);
        EXPECT_EQ(entriesOf(Journal::Kind::DdeExecute), (QStringList{kMv1, restoring(c.escaped)}));
        EXPECT_EQ(entriesOf(Journal::Kind::DdeRequest), (QStringList{"SYSTEM|SYSTEM", "SYSTEM|SYSTEM"}));
    }
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(MapApplicationTest, AMapVersionReadFailingOnceIsTriedAgainAndUsers1GetsItsOwnValueBack)
{
    map.INIT(MAPAPPLICATION::kDefaultProgId, QStringLiteral("X"));
    system->setVariable(QStringLiteral("USERS1"), QStringLiteral("Plan 7"));
    system->journal().clear();
    failUsers1ReadAfter(kMv1);

    EXPECT_EQ(map.MAPVERSION(), "6.0");

    EXPECT_EQ(users1(), "Plan 7");
    EXPECT_EQ(entriesOf(Journal::Kind::DdeExecute), (QStringList{kMv1, kMv1, restoring(QStringLiteral("Plan 7"))}));
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(MapApplicationTest, ACadSystemRefusingEveryCallGivesAQuestionMarkAfterAMinuteOnEitherWay)
{
    map.INIT(MAPAPPLICATION::kDefaultProgId, QStringLiteral("X"));
    attachRunning();
    system->setVariable(QStringLiteral("USERS1"), QStringLiteral("Plan 7"));
    const struct
    {
        const char *name;
        std::function<QString()> run;
    } ways[] = {
        {"GETMAPVERSION", [] { return GETMAPVERSION(); }},
        {"MAPVERSION", [this] { return map.MAPVERSION(); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        system->setBusyUntil(std::numeric_limits<qint64>::max());
        const qint64 start = clock.nowMs();

        EXPECT_EQ(way.run(), "?");

        EXPECT_GE(clock.nowMs() - start, acad::kRetryLimitMs);
        EXPECT_LE(clock.nowMs() - start, acad::kRetryLimitMs + acad::kRetryPauseMs);
        EXPECT_TRUE(system->journal().commands().isEmpty());
        system->setBusyUntil(-1);
        EXPECT_EQ(users1(), "Plan 7");
    }
    EXPECT_TRUE(handled.isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(MapApplicationTest, MenuGroupsAndArxApplicationsAreFoundByTheBeginningOfTheirName)
{
    map.INIT(MAPAPPLICATION::kDefaultProgId, QStringLiteral("X"));
    const struct
    {
        QString name;
        QString loaded;
        bool isArx;
        bool isMenu;  // the menu-group query finds whole names only
    } cases[] = {
        {"", "acadapp.arx", true, true},
        {"ACAD", "acadapp.arx", true, false},
        {"acad", "ACAD", true, true},
        {"MAP", "acad.arx", false, false},
        {"OBJECTDCL", "objectdcl.arx", true, false},
        {"objectdcl", "OBJECTDCL", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.name + u'/' + c.loaded).toStdString());
        system->setStartArx({c.loaded});
        system->lisp().setMenuGroups({c.loaded});
        system->setVariable(QStringLiteral("USERS1"), QStringLiteral("Alt"));

        EXPECT_EQ(map.ISARX(c.name), c.isArx);
        EXPECT_EQ(map.ISMENU(c.name), c.isMenu);

        EXPECT_EQ(users1(), "Alt");
    }
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(MapApplicationTest, AFailedMenuQueryAnswersFalseOnceAndPutsUsers1Back)
{
    map.INIT(MAPAPPLICATION::kDefaultProgId, QStringLiteral("X"));
    system->lisp().setMenuGroups({QStringLiteral("ZONARA")});
    system->setVariable(QStringLiteral("USERS1"), QStringLiteral("Alt"));
    system->journal().clear();
    const QString query = QStringLiteral("(setvar \"users1\" (menugroup \"ZONARA\")) ");
    failUsers1ReadAfter(query);

    EXPECT_FALSE(map.ISMENU(QStringLiteral("ZONARA")));

    EXPECT_EQ(entriesOf(Journal::Kind::DdeExecute), (QStringList{query, restoring(QStringLiteral("Alt"))}));
    EXPECT_EQ(users1(), "Alt");
    // The application's handler saw the failure, once.
    EXPECT_EQ(handled.size(), 1);
}

TEST_F(MapApplicationTest, LoadArxLoadsUnderTheUpperCaseNameOnlyWhatIsNotLoaded)
{
    map.INIT(MAPAPPLICATION::kDefaultProgId, QStringLiteral("X"));
    system->setStartArx({QStringLiteral("acadapp.arx")});
    system->journal().clear();

    map.LOADARX(QStringLiteral("acadapp")).LOADARX(QStringLiteral("objectdcl"));

    EXPECT_EQ(calls().filter(QStringLiteral("Arx")),
              (QStringList{"AcadApplication.ListArx()", "AcadApplication.ListArx()",
                           "AcadApplication.LoadArx(\"OBJECTDCL\")"}));
    EXPECT_TRUE(map.ISARX(QStringLiteral("OBJECTDCL")));
}

TEST_F(MapApplicationTest, ShowRaisesTheWindowOfTheCaptionAndQuitLetsGoOfTheCadSystem)
{
    map.INIT(MAPAPPLICATION::kDefaultProgId, QStringLiteral("P"));
    const QString caption = system->caption();

    map.SHOW();

    EXPECT_EQ(entriesOf(Journal::Kind::Window),
              (QStringList{QStringLiteral("maximiert: ") + caption, QStringLiteral("im Vordergrund: ") + caption}));

    map.QUIT();

    EXPECT_TRUE(map.profileReadBack().isEmpty());
    EXPECT_TRUE(map.runningApplication().isNull());
    EXPECT_FALSE(system->isRunning());
    EXPECT_EQ(map.PROFIL(), "P");
}
