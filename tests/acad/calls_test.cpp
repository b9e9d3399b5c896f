#include "acadfixture.h"

#include "acad/acadcall.h"
#include "acad/acadcmd.h"
#include "acad/acadgetprop.h"
#include "acad/acadgetvar.h"
#include "acad/acadhandle.h"
#include "acad/acadretry.h"
#include "acad/acadsetprop.h"
#include "acad/acadshow.h"
#include "acad/acadunloadarx.h"
#include "cadsim/acadapplication.h"
#include "cadsim/acaddocument.h"
#include "cadsim/acaddocuments.h"
#include "cadsim/journal.h"

#include <functional>

using cadsim::Journal;

namespace {

// A routine of the bridge with what it gives when the CAD system answers and
// when it gives up.
struct Routine
{
    const char *name;
    std::function<QVariant()> run;
    QVariant answered;  // invalid: checked through the journal
    QVariant givenUp;
};

QList<Routine> routines()
{
    return {
        {"ACADGETVAR", [] { return ACADGETVAR(QStringLiteral("ACADVER")); }, QStringLiteral("15.0"), false},
        {"ACADGETPROP", [] { return ACADGETPROP(QStringLiteral("CAPTION")); },
         QStringLiteral("AutoCAD Map - [Zeichnung1.dwg]"), QVariant()},
        {"ACADCALL", [] { return ACADCALL(QStringLiteral("LISTARX")); },
         QVariantList{QStringLiteral("acadapp.arx"), QStringLiteral("oleaprot.arx")}, QVariant()},
        {"ACADSETPROP", [] { ACADSETPROP(QStringLiteral("VISIBLE"), false); return QVariant(); }, QVariant(), QVariant()},
    };
}

qsizetype countOf(const Journal &journal, Journal::Kind kind)
{
    return journal.entries({kind}).size();
}

} // namespace

TEST_F(AcadTest, ARefusingCadSystemIsAskedAgainUntilItAnswersWithoutAMessage)
{
    makeSystem();
    attachRunning();
    for (const Routine &routine : routines()) {
        SCOPED_TRACE(routine.name);
        system->journal().clear();
        const qint64 start = clock.nowMs();
        system->setBusyUntil(start + 20000);

        const QVariant result = routine.run();

        if (routine.answered.isValid())
            EXPECT_EQ(result, routine.answered);
        else
            EXPECT_EQ(calls(), QStringList{"AcadApplication.Visible = False"});
        EXPECT_GE(clock.nowMs() - start, 20000);
        EXPECT_LE(clock.nowMs() - start, 20000 + acad::kRetryPauseMs);
        EXPECT_GT(countOf(system->journal(), Journal::Kind::Refused), 100);
    }
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadTest, ACadSystemThatNeverAnswersIsGivenUpAfterSixtySecondsWithoutAMessage)
{
    makeSystem();
    attachRunning();
    system->setBusyUntil(std::numeric_limits<qint64>::max());
    for (const Routine &routine : routines()) {
        SCOPED_TRACE(routine.name);
        const qint64 start = clock.nowMs();

        const QVariant result = routine.run();

        EXPECT_EQ(result, routine.givenUp);
        EXPECT_EQ(result.typeId(), routine.givenUp.typeId());
        EXPECT_GT(clock.nowMs() - start, acad::kRetryLimitMs);
        EXPECT_LE(clock.nowMs() - start, acad::kRetryLimitMs + acad::kRetryPauseMs);
    }
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadTest, WithoutACadObjectEveryRoutineGivesUpAtOnce)
{
    makeSystem();
    system->start();
    system->journal().clear();

    for (const Routine &routine : routines()) {
        SCOPED_TRACE(routine.name);
        const QVariant result = routine.run();
        EXPECT_EQ(result, routine.givenUp);
        EXPECT_EQ(result.typeId(), routine.givenUp.typeId());
    }
    ACADCMD(QStringLiteral("(F:NEU) "));
    ACADSHOW();
    ACADUNLOADARX({QStringLiteral("acadapp")});

    EXPECT_EQ(ACADHANDLE(), 0u);
    EXPECT_EQ(clock.nowMs(), 0);
    EXPECT_TRUE(system->journal().entries().isEmpty());
    EXPECT_FALSE(acad::connection().gcAcadCaption.isValid());
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadTest, CommandsTravelByTheChannelOfTheRelease)
{
    struct Case
    {
        cadsim::Release release;
        QString releaseText;
        QList<Journal::Kind> channel;  // empty: nothing is sent
    };
    const Case cases[] = {
        {cadsim::Release::R15, QStringLiteral("15.0"), {Journal::Kind::Command}},
        {cadsim::Release::R14, QStringLiteral("14.01"), {Journal::Kind::DdeExecute}},
        {cadsim::Release::R15, QStringLiteral("13.0"), {}},
        {cadsim::Release::R15, QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.releaseText.toStdString());
        acad::connection() = {};
        makeSystem(c.release);
        attachRunning();
        acad::connection().gcAcadVer = c.releaseText;

        ACADCMD(QStringLiteral("(F:NEU) "));

        const QList<Journal::Entry> sent = system->journal().entries({Journal::Kind::Command, Journal::Kind::DdeExecute});
        ASSERT_EQ(sent.size(), c.channel.size());
        if (!sent.isEmpty()) {
            EXPECT_EQ(sent.first().kind, c.channel.first());
            EXPECT_EQ(sent.first().text, "(F:NEU) ");
        }
        EXPECT_EQ(acad::connection().gcAcadCaption, QVariant(system->caption()));
        system.reset();
    }
}

TEST_F(AcadTest, ACommandRefusedThroughoutGetsOneSendAfterTheCaptionReadUsedUpTheTime)
{
    for (const cadsim::Release release : {cadsim::Release::R15, cadsim::Release::R14}) {
        acad::connection() = {};
        makeSystem(release);
        attachRunning();
        system->setBusyUntil(std::numeric_limits<qint64>::max());
        const qint64 start = clock.nowMs();

        ACADCMD(QStringLiteral("(C:MENUINIT) "));

        EXPECT_GT(clock.nowMs() - start, acad::kRetryLimitMs);
        EXPECT_LE(clock.nowMs() - start, acad::kRetryLimitMs + acad::kRetryPauseMs);
        EXPECT_FALSE(acad::connection().gcAcadCaption.isValid());
        qsizetype sends = 0;
        for (const Journal::Entry &entry : system->journal().entries({Journal::Kind::Refused}))
            sends += entry.text.contains(QLatin1StringView("Caption")) ? 0 : 1;
        EXPECT_EQ(sends, 1);
        EXPECT_TRUE(system->journal().commands().isEmpty());
        system.reset();
    }
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadTest, PropertiesAreFoundWhereTheReleaseKeepsThem)
{
    struct Case
    {
        cadsim::Release release;
        QString releaseText;
        QString property;
        QVariant expected;
    };
    const QString programs = QStringLiteral("C:\\Programme\\AutoCAD Map\\");
    const QString support = programs + QStringLiteral("support;") + programs + QStringLiteral("fonts;") + programs
                            + QStringLiteral("help");
    const Case cases[] = {
        {cadsim::Release::R15, QStringLiteral("15.0"), QStringLiteral("SupportPath"), support},
        {cadsim::Release::R14, QStringLiteral("14.01"), QStringLiteral("SUPPORTPATH"), support},
        {cadsim::Release::R15, QStringLiteral("13.0"), QStringLiteral("SUPPORTPATH"), QVariant()},
        {cadsim::Release::R15, QStringLiteral("15.0"), QStringLiteral("PRINTERSTYLESHEETPATH"),
         programs + QStringLiteral("plot styles")},
        {cadsim::Release::R14, QStringLiteral("14.01"), QStringLiteral("PRINTERSTYLESHEETPATH"), QString()},
        {cadsim::Release::R15, QStringLiteral("15.0"), QStringLiteral("ACTIVEPROFILE"),
         QStringLiteral("<<Unbenanntes Profil>>")},
        {cadsim::Release::R15, QStringLiteral("15.0"), QStringLiteral("VISIBLE"), true},
        {cadsim::Release::R15, QStringLiteral("15.0"), QStringLiteral("LAYOUTS"), QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.releaseText + u' ' + c.property).toStdString());
        acad::connection() = {};
        makeSystem(c.release);
        attachRunning();
        acad::connection().gcAcadVer = c.releaseText;

        const QVariant value = ACADGETPROP(c.property);

        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(value.typeId(), c.expected.typeId());
        system.reset();
    }
}

TEST_F(AcadTest, VisibilityIsReadAsTrueOnlyForMinusOneAndWrittenAsGiven)
{
    makeSystem();
    attachRunning();
    ACADSETPROP(QStringLiteral("VISIBLE"), false);
    EXPECT_EQ(ACADGETPROP(QStringLiteral("VISIBLE")), QVariant(false));
    ACADSETPROP(QStringLiteral("visible"), true);
    EXPECT_EQ(ACADGETPROP(QStringLiteral("VISIBLE")), QVariant(true));
    ACADSETPROP(QStringLiteral("CAPTION"), QStringLiteral("Neu"));
    EXPECT_EQ(calls().filter(QStringLiteral(" = ")),
              QStringList({"AcadApplication.Visible = False", "AcadApplication.Visible = True"}));
}

TEST_F(AcadTest, OnlyListedApplicationsAreUnloadedUnderTheirUpperCaseFileName)
{
    struct Case
    {
        QStringList loaded;
        QStringList given;
        QStringList unloaded;
    };
    const Case cases[] = {
        {{"autoterr.arx", "acadapp.arx"}, {"autoterr", "imagefit"}, {"AUTOTERR.ARX"}},
        {{"AUTOTERR.ARX", "imagefit.arx"}, {"autoterr", "imagefit"}, {"AUTOTERR.ARX", "IMAGEFIT.ARX"}},
        {{"imagefit.arx"}, {"imagefit.arx"}, {"IMAGEFIT.ARX"}},
        {{"C:\\Programme\\autoterr.arx"}, {"autoterr"}, {}},
        {{}, {"autoterr", "imagefit"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.loaded.join(u',').toStdString());
        acad::connection() = {};
        makeSystem();
        system->setStartArx(c.loaded);
        attachRunning();

        ACADUNLOADARX(c.given);

        QStringList unloaded;
        for (const Journal::Entry &entry : system->journal().entries({Journal::Kind::Call})) {
            if (entry.member == u"UnloadArx")
                unloaded.append(entry.args.value(0).toString());
        }
        EXPECT_EQ(unloaded, c.unloaded);
        EXPECT_TRUE(system->journal().entries({Journal::Kind::Refused}).isEmpty());
        system.reset();
    }
}

TEST_F(AcadTest, ShowingFindsTheMainWindowByItsCaptionOrTheOneReadLast)
{
    makeSystem();
    attachRunning();
    ACADSHOW();
    const QString caption = system->caption();
    QStringList window;
    for (const Journal::Entry &entry : system->journal().entries({Journal::Kind::Window}))
        window.append(entry.text);
    EXPECT_EQ(window, QStringList({"maximiert: " + caption, "im Vordergrund: " + caption}));

    // A caption that cannot be read now falls back to the one the last command read.
    ACADCMD(QStringLiteral("(F:NEU) "));
    system->setFailingMember(QStringLiteral("Caption"));
    EXPECT_NE(ACADHANDLE(), 0u);
    acad::connection().gcAcadCaption = QVariant();
    EXPECT_EQ(ACADHANDLE(), 0u);
}

TEST_F(AcadTest, TheLastAttemptStartsAtSixtySecondsAndTheHandlerBeforeIsInForceAfterEveryCall)
{
    makeSystem();
    attachRunning();
    struct Bound
    {
        qint64 busyMs;
        bool answered;
        qint64 elapsedMs;
    };
    const Bound bounds[] = {{60000, true, 60000}, {60050, false, 60000 + acad::kRetryPauseMs}};
    for (const Routine &routine : routines()) {
        for (const Bound &bound : bounds) {
            SCOPED_TRACE(std::string(routine.name) + " busy for " + std::to_string(bound.busyMs));
            system->journal().clear();
            const qint64 start = clock.nowMs();
            system->setBusyUntil(start + bound.busyMs);

            const QVariant result = routine.run();

            EXPECT_EQ(clock.nowMs() - start, bound.elapsedMs);
            if (!bound.answered) {
                EXPECT_EQ(result, routine.givenUp);
                EXPECT_TRUE(calls().isEmpty());
            } else if (routine.answered.isValid()) {
                EXPECT_EQ(result, routine.answered);
            } else {
                EXPECT_EQ(calls(), QStringList{"AcadApplication.Visible = False"});
            }
            EXPECT_TRUE(fixtureHandlerInForce());
        }
    }
    system->setBusyUntil(std::numeric_limits<qint64>::max());
    ACADCMD(QStringLiteral("(F:NEU) "));
    ACADCALL(QStringLiteral("OPEN"), {QStringLiteral("C:\\PROJ\\PLAN.DWG")});
    EXPECT_TRUE(fixtureHandlerInForce());
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadTest, AnotherReleaseOpensThroughTheActiveDrawingAndStillQuits)
{
    writeDrawing(QStringLiteral("C:\\PROJ\\PLAN.DWG"));
    makeSystem();
    attachRunning();
    acad::connection().gcAcadVer = QStringLiteral("13.0");

    ACADCALL(QStringLiteral("OPEN"), {QStringLiteral("C:\\PROJ\\PLAN.DWG")});

    EXPECT_EQ(calls(), QStringList({"AcadApplication.ActiveDocument()", "AcadDocument.Open(\"C:\\PROJ\\PLAN.DWG\")"}));
    EXPECT_EQ(system->application()->activeDocument()->fullName(), "C:\\PROJ\\PLAN.DWG");

    ACADCALL(QStringLiteral("QUIT"));

    EXPECT_FALSE(system->isRunning());
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadTest, Release15ActivatesAnOpenDrawingOnlyOfTheSameFullPath)
{
    struct Case
    {
        QString file;
        QString active;  // the full path active afterwards
        int count;       // drawings open afterwards
    };
    const Case cases[] = {
        {QStringLiteral("c:\\a\\plan.dwg"), QStringLiteral("C:\\A\\PLAN.DWG"), 2},
        {QStringLiteral("C:\\B\\PLAN.DWG"), QStringLiteral("C:\\B\\PLAN.DWG"), 3},
    };
    writeDrawing(QStringLiteral("C:\\A\\PLAN.DWG"));
    writeDrawing(QStringLiteral("C:\\B\\PLAN.DWG"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        acad::connection() = {};
        makeSystem();
        attachRunning();
        ACADCALL(QStringLiteral("OPEN"), {QStringLiteral("C:\\A\\PLAN.DWG")});
        system->application()->activate(system->application()->Documents()->list().first());
        system->journal().clear();

        ACADCALL(QStringLiteral("OPEN"), {c.file});

        EXPECT_EQ(system->application()->activeDocument()->fullName(), c.active);
        EXPECT_EQ(system->application()->Documents()->list().size(), c.count);
        EXPECT_EQ(calls().filter(QStringLiteral("AcadDocuments.Open")).size(), c.count == 2 ? 0 : 1);
        system.reset();
    }
    EXPECT_TRUE(handled.isEmpty());
}
