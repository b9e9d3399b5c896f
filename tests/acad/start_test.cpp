#include "acadfixture.h"

#include "acad/acadregistry.h"
#include "acad/acadretry.h"
#include "acad/acadstart.h"
#include "acad/chkacadcurver.h"
#include "acad/chkacadsupportpath.h"
#include "acad/chkoleopen.h"
#include "acad/getacadversion.h"
#include "cadsim/acadapplication.h"
#include "cadsim/journal.h"
#include "gui/kv_logfile.h"
#include "gui/namedglobals.h"
#include "settings/globals.h"
#include "platform/text/codepage.h"
#include "platform/automation/automationref.h"
#include "platform/registry/registry.h"

#include <QFile>

using cadsim::Journal;
using kv::RegRoot;

namespace {

const QString kSuiteProfile = QStringLiteral("Zonara Korvanel 5");

const QStringList kStartCommands = {"(arxload \"objectdcl.arx\") ", "(vl-load-all \"start.lsp\") ",
                                    "(vl-load-all \"korvanel.vlx\") ", "(F:NEU) ", "(C:MENUINIT) "};

QStringList processEvents(const Journal &journal)
{
    QStringList texts;
    for (const Journal::Entry &entry : journal.entries({Journal::Kind::Process}))
        texts.append(entry.text);
    return texts;
}

kv::AutomationRef publishedAcad()
{
    const QVariant value = GetGlobal(QStringLiteral("OACAD"));
    EXPECT_TRUE(kv::AutomationRef::isObject(value));
    return kv::AutomationRef::isObject(value) ? kv::AutomationRef::fromVariant(value) : kv::AutomationRef();
}

QString supportPathOf(cadsim::CadSystem &system, const QString &profile)
{
    return system.installation().profileValue(profile, QStringLiteral("ACAD"));
}

const QString kSuiteFolders = QStringLiteral("C:\\ZONARA\\SYS;C:\\ZONARA\\PRG;C:\\ZONARA\\GFK;C:\\ZONARA\\USR;C:\\ZONARA\\MNU;");

} // namespace

class AcadStartTest : public AcadTest
{
protected:
    ~AcadStartTest() override { kv::NamedGlobals::instance().releaseAll(); }
};

TEST_F(AcadStartTest, ARunningCadSystemIsAttachedPreparedAndRestartedOnceForItsSupportPath)
{
    makeSystem();
    cadsim::AcadApplication *running = system->start();
    system->journal().clear();

    ACADSTART();

    EXPECT_EQ(processEvents(system->journal()), QStringList({"beendet", "gestartet (Automation, unsichtbar)"}));
    EXPECT_GE(clock.nowMs(), 10000);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().first(),
              "AutoCAD Support-Pfad: Der eingestellte AutoCAD-Supportpfad muß um den Eintrag\r\n"
              "C:\\ZONARA\\SYS;\r\nC:\\ZONARA\\PRG;\r\nC:\\ZONARA\\GFK;\r\nC:\\ZONARA\\USR;\r\nC:\\ZONARA\\MNU;\r\n"
              "erweitert werden!\r\n\r\nIch nehme diese Änderung jetzt vor!");
    ASSERT_TRUE(system->application());
    EXPECT_NE(system->application(), running);
    EXPECT_EQ(system->application()->activeProfile(), kSuiteProfile);
    EXPECT_TRUE(supportPathOf(*system, kSuiteProfile).startsWith(kSuiteFolders));
    EXPECT_FALSE(system->application()->isVisible());
    EXPECT_EQ(system->journal().commands(), kStartCommands);
    EXPECT_EQ(publishedAcad().object(), system->application());
    EXPECT_EQ(acad::connection().gcAcadVer, "15.0");
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadStartTest, ASupportPathThatHoldsTheFoldersNeedsNoRestartAndThePlotStyleFolderFollowsTheOption)
{
    makeSystem();
    system->installation().copyProfile(cadsim::Installation::kDefaultProfile, kSuiteProfile);
    system->installation().setProfileValue(kSuiteProfile, QStringLiteral("ACAD"), kSuiteFolders + QStringLiteral("C:\\X"));
    kv::Registry::instance().setValue(RegRoot::CurrentUser, QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Extras"),
                                      QStringLiteral("ACAD-Plotstiltabelle"), QStringLiteral("0"));
    kv::Registry::instance().setValue(RegRoot::CurrentUser, QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5"),
                                      QStringLiteral("ShowAcadOnStartup"), 1u);

    ACADSTART();

    EXPECT_EQ(processEvents(system->journal()), QStringList{"gestartet (Automation, unsichtbar)"});
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(system->installation().startProfile(), kSuiteProfile);
    EXPECT_EQ(system->installation().profileValue(kSuiteProfile, QStringLiteral("PrinterStyleSheetDir")), "C:\\ZONARA\\USR");
    EXPECT_TRUE(system->application()->isVisible());
    EXPECT_EQ(system->journal().commands(), kStartCommands);
}

TEST_F(AcadStartTest, LoadMapZeroPreparesTheRegistryOnlyAndPublishesAnEmptyObject)
{
    makeSystem();
    system->installation().copyProfile(cadsim::Installation::kDefaultProfile, kSuiteProfile);
    writeIni("[System]\r\nLoadMap=0\r\n");
    kv::Registry::instance().setValue(RegRoot::CurrentUser, QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Extras"),
                                      QStringLiteral("TB_BASIS_UNLOAD"), QStringLiteral("1"));

    ACADSTART();

    EXPECT_EQ(system->installation().startProfile(), kSuiteProfile);
    EXPECT_FALSE(system->isRunning());
    EXPECT_TRUE(system->journal().entries().isEmpty());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(publishedAcad().isNull());
    EXPECT_EQ(clock.nowMs(), 0);
}

// One box says that the CAD system is missing; neither the missing product
// nor the failed start repeats it.
TEST_F(AcadStartTest, ACadSystemThatIsNotInstalledIsReportedOnceAndTheStartGoesOn)
{
    makeSystem(cadsim::Release::R15, false);

    ACADSTART();

    EXPECT_EQ(messages(),
              QStringList({"AutoCAD - Start: Ich habe keine gültige AutoCAD Map oder LDDT-Version gefunden!\r\n"
                           "Bitte überprüfen Sie die Installation!"}));
    EXPECT_TRUE(publishedAcad().isNull());
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadStartTest, Release14IsRestartedAfterTellingTheUserAndTakesItsCommandsOverDde)
{
    makeSystem(cadsim::Release::R14);
    system->installation().copyProfile(cadsim::Installation::kDefaultProfile, kSuiteProfile);
    writeIni("[System]\r\nACADVERSION=14\r\n");

    ACADSTART();

    EXPECT_EQ(processEvents(system->journal()),
              QStringList({"gestartet (Automation, unsichtbar)", "beendet", "gestartet (Automation, unsichtbar)"}));
    ASSERT_EQ(ui.messages().size(), 3);  // the release check, the support path, the restart
    EXPECT_EQ(ui.messages().at(2).caption, "AutoCAD Supportpfad");
    EXPECT_GE(clock.nowMs(), 5000);
    EXPECT_LT(clock.nowMs(), 10000);
    QStringList dde;
    for (const Journal::Entry &entry : system->journal().entries({Journal::Kind::DdeExecute}))
        dde.append(entry.text);
    EXPECT_EQ(dde, kStartCommands);
    EXPECT_EQ(system->application()->activeProfile(), kSuiteProfile);
}

TEST_F(AcadTest, TheReleaseCheckMakesR15AndAMapProductCurrent)
{
    struct Case
    {
        const char *name;
        QString releaseCurVer;                      // written over the installation's
        QList<std::pair<QString, QString>> extra;   // further products of R15.0: key, name
        QString currentProductName;                 // written over the installation's when not empty
        bool result;
        QString release;
        QString product;
        QStringList texts;
    };
    const QString intro = QStringLiteral("Die zuletzt geöffnete Sitzung war keine AutoCAD Map- oder LDT-Sitzung.\r\n");
    const Case cases[] = {
        {"current", {}, {}, {}, true, "R15.0", "ACAD-1:407", {}},
        {"old release current", "R14.0", {}, {}, true, "R15.0", "ACAD-1:407",
         {"Sie haben zuletzt mit einer alten AutoCAD-Version gearbeitet.\r\n"
          "Ich habe die AutoCAD 2000 - Produktfamilie als aktuelle Version gesetzt!"}},
        {"the release key in other letters", "r15.0", {}, {}, true, "R15.0", "ACAD-1:407",
         {"Sie haben zuletzt mit einer alten AutoCAD-Version gearbeitet.\r\n"
          "Ich habe die AutoCAD 2000 - Produktfamilie als aktuelle Version gesetzt!"}},
        {"plain product current", {}, {{"ACAD-2:409", "AutoCAD Land Desktop 3"}}, "AutoCAD 2000", true, "R15.0",
         "ACAD-2:409", {intro + "Ich habe AutoCAD Land Desktop 3 aktuell gesetzt!"}},
        {"no usable product", {}, {{"ACAD-3:409", "AutoCAD LT"}}, "AutoCAD 2000", true, "R15.0", "ACAD-1:407", {}},
    };
    kv::Registry &registry = kv::Registry::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        registry.deleteTree(RegRoot::LocalMachine, acad::kAcadKey);
        makeSystem();
        if (!c.releaseCurVer.isEmpty())
            registry.setValue(RegRoot::LocalMachine, acad::kAcadKey, QStringLiteral("CurVer"), c.releaseCurVer);
        if (!c.currentProductName.isEmpty())
            registry.setValue(RegRoot::LocalMachine, acad::kR15Key + QStringLiteral("\\ACAD-1:407"),
                              QStringLiteral("ProductName"), c.currentProductName);
        for (const auto &[key, name] : c.extra)
            registry.setValue(RegRoot::LocalMachine, acad::kR15Key + u'\\' + key, QStringLiteral("ProductName"), name);
        const qsizetype before = ui.messages().size();

        EXPECT_EQ(CHKACADCURVER(), c.result);

        EXPECT_EQ(registry.value(RegRoot::LocalMachine, acad::kAcadKey, QStringLiteral("CurVer")).toString(), c.release);
        EXPECT_EQ(registry.value(RegRoot::LocalMachine, acad::kR15Key, QStringLiteral("CurVer")).toString(), c.product);
        QStringList texts;
        for (qsizetype i = before; i < ui.messages().size(); ++i)
            texts.append(ui.messages().at(i).text);
        EXPECT_EQ(texts, c.texts);
        system.reset();
    }
}

TEST_F(AcadTest, TheVersionTextComesFromTheRegistryWithoutTheCadSystemRunning)
{
    EXPECT_EQ(GETACADVERSION(), ", Release ");
    makeSystem(cadsim::Release::R14);
    EXPECT_EQ(GETACADVERSION(), "AutoCAD Map R3, Release 14.0.1");
    system.reset();
    makeSystem(cadsim::Release::R15);
    EXPECT_EQ(GETACADVERSION(), "AutoCAD Map 2000, Release 15.0.57");
    EXPECT_FALSE(system->isRunning());
}

TEST_F(AcadTest, TheRunningCheckAsksForTheProgIdTheIniNamesAndNeverStartsOne)
{
    struct Case
    {
        bool installed;
        bool running;
        QByteArray ini;
        bool expected;
    };
    const Case cases[] = {
        {true, true, {}, true},
        {true, false, {}, false},
        {true, true, "[System]\r\nACADVERSION=15\r\n", true},
        {true, true, "[System]\r\nACADVERSION=16\r\n", false},
        {false, false, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ini.toStdString() + (c.running ? " running" : ""));
        makeSystem(cadsim::Release::R15, c.installed);
        if (c.running)
            system->start();
        writeIni(c.ini);

        EXPECT_EQ(CHKOLEOPEN(), c.expected);

        EXPECT_EQ(system->isRunning(), c.running);
        system.reset();
    }
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadStartTest, ACadSystemThatGivesNoReleaseTextIsWarnedAboutAndSentNothingWithinAMinute)
{
    struct Case
    {
        const char *name;
        std::function<void(cadsim::CadSystem &)> silence;
    };
    const Case cases[] = {
        {"ACADVER empty", [](cadsim::CadSystem &cad) { cad.setVariable(QStringLiteral("ACADVER"), QString()); }},
        {"every call refused", [](cadsim::CadSystem &cad) { cad.setFailingAll(true); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        acad::connection() = {};
        makeSystem();
        c.silence(*system);
        const qsizetype shown = ui.messages().size();
        const qint64 start = clock.nowMs();

        ACADSTART();

        EXPECT_GE(clock.nowMs() - start, acad::kRetryLimitMs);
        EXPECT_LE(clock.nowMs() - start, acad::kRetryLimitMs + acad::kRetryPauseMs);
        ASSERT_EQ(ui.messages().size(), shown + 1);
        EXPECT_EQ(ui.messages().last().caption, "Start von AutoCAD");
        EXPECT_TRUE(system->journal().commands().isEmpty());
        EXPECT_EQ(publishedAcad().object(), system->application());
        system.reset();
    }
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadStartTest, ASuiteFolderCountsAsPresentOnlyAsAnEntryOfItsOwnInTheSameCase)
{
    struct Case
    {
        const char *name;
        QString before;
        QString added;  // in front of before; empty: nothing added, no restart
    };
    const Case cases[] = {
        {"lower case", QStringLiteral("c:\\zonara\\sys;c:\\zonara\\prg;c:\\zonara\\gfk;c:\\zonara\\usr;c:\\zonara\\mnu"),
         kSuiteFolders},
        {"SYS2 only", QStringLiteral("C:\\ZONARA\\SYS2;C:\\ZONARA\\PRG\\; C:\\ZONARA\\GFK ;C:\\ZONARA\\USR;C:\\ZONARA\\MNU"),
         QStringLiteral("C:\\ZONARA\\SYS;")},
        {"all present", QStringLiteral("C:\\X;C:\\ZONARA\\SYS\\;C:\\ZONARA\\PRG;C:\\ZONARA\\GFK;C:\\ZONARA\\USR;C:\\ZONARA\\MNU;"),
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        acad::connection() = {};
        makeSystem();
        system->installation().copyProfile(cadsim::Installation::kDefaultProfile, kSuiteProfile);
        system->installation().setProfileValue(kSuiteProfile, QStringLiteral("ACAD"), c.before);

        ACADSTART();

        EXPECT_EQ(supportPathOf(*system, kSuiteProfile), c.added + c.before);
        EXPECT_EQ(processEvents(system->journal()).contains(QStringLiteral("beendet")), !c.added.isEmpty());
        EXPECT_EQ(system->journal().commands(), kStartCommands);
        system.reset();
    }
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadStartTest, WithoutTheProfileOptionTheIniNamesTheProfile)
{
    makeSystem();
    writeIni("[ACAD]\r\nProfil=Planung\r\n");

    ACADSTART();

    EXPECT_EQ(system->application()->activeProfile(), "Planung");
    EXPECT_EQ(system->installation().startProfile(), "Planung");
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadStartTest, ARefusedProfileCopyEndsThePreparationAndTheStartStringsStillGo)
{
    makeSystem();
    system->setFailingMember(QStringLiteral("CopyProfile"));
    kv::Registry &registry = kv::Registry::instance();
    registry.setValue(RegRoot::CurrentUser, QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Extras"),
                      QStringLiteral("TB_BASIS_UNLOAD"), QStringLiteral("1"));
    registry.setValue(RegRoot::CurrentUser, QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5"),
                      QStringLiteral("ShowAcadOnStartup"), 1u);

    ACADSTART();

    EXPECT_EQ(system->journal().commands(), QStringList{"(arxunload \"tbbasis\") "} + kStartCommands);
    EXPECT_EQ(processEvents(system->journal()), QStringList{"gestartet (Automation, unsichtbar)"});
    EXPECT_NE(system->application()->activeProfile(), kSuiteProfile);
    EXPECT_FALSE(system->application()->isVisible());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(handled.isEmpty());
}

// The application's own folders: QUADRAL adds its INI folder (not logged) and
// points the template path at SYS; KORVANEL adds its DGM folder only when that
// holds AUTOTERR.ARX.
TEST_F(AcadTest, TheSupportPathTakesTheFoldersOfTheApplicationNamed)
{
    struct Case
    {
        const char *name;
        const char *application;
        bool autoterr;        // AUTOTERR.ARX in C:\ZONARA\DGM
        QString added;        // in front of the support path
        QString templatePath; // TemplateDwgPath afterwards
        QStringList logged;   // the folder lines of the activity log, after PrgPath, GFKPath, cUSRPath, cMNUPath
    };
    const QString start = QStringLiteral("C:\\ZONARA\\VORLAGEN");
    const Case cases[] = {
        {"Quadral", "Zonara Quadral 5", true, kSuiteFolders + QStringLiteral("C:\\ZONARA\\INI;"),
         QStringLiteral("C:\\ZONARA\\SYS"), {"ChkAcadSupportPath SysPath(2): C:\\ZONARA\\SYS"}},
        {"Korvanel with AUTOTERR.ARX", "Zonara Korvanel 5", true, kSuiteFolders + QStringLiteral("C:\\ZONARA\\DGM;"),
         start, {"ChkAcadSupportPath cDGMPath: C:\\ZONARA\\DGM", "ChkAcadSupportPath SysPath(2): C:\\ZONARA\\SYS"}},
        {"Korvanel without AUTOTERR.ARX", "Zonara Korvanel 5", false, kSuiteFolders, start,
         {"ChkAcadSupportPath cDGMPath: C:\\ZONARA\\DGM", "ChkAcadSupportPath SysPath(2): C:\\ZONARA\\SYS"}},
    };
    const QString log = QStringLiteral("C:\\ZONARA\\DBK\\TEST.LOG");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(prefix.host(QStringLiteral("C:\\ZONARA\\DGM\\AUTOTERR.ARX")));
        QFile::remove(prefix.host(log));
        if (c.autoterr)
            prefix.writeFile(QStringLiteral("C:\\ZONARA\\DGM\\AUTOTERR.ARX"), "arx");
        globals().goLogFile = std::make_unique<KV_LogFile>(log, true);
        makeSystem();
        system->installation().setProfileValue(cadsim::Installation::kDefaultProfile, QStringLiteral("ACAD"),
                                               QStringLiteral("C:\\X"));
        system->installation().setProfileValue(cadsim::Installation::kDefaultProfile,
                                               cadsim::Installation::kTemplateValue, start);
        attachRunning();
        ui.answerMessage(kv::MessageAnswer::Ok);

        EXPECT_FALSE(ChkAcadSupportPath(QStringLiteral("c:\\zonara\\sys\\"), QString::fromUtf8(c.application)));

        EXPECT_EQ(supportPathOf(*system, cadsim::Installation::kDefaultProfile), c.added + QStringLiteral("C:\\X"));
        EXPECT_EQ(system->installation().profileValue(cadsim::Installation::kDefaultProfile,
                                                      cadsim::Installation::kTemplateValue),
                  c.templatePath);
        globals().goLogFile.reset();
        QFile file(prefix.host(log));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList logged;
        for (const QString &line : kv::decode(file.readAll()).split(QStringLiteral("\r\n"))) {
            const QString text = line.section(u'\t', 1);
            if (text.startsWith(u"ChkAcadSupportPath") && !text.contains(u"SysPath(1)") && !text.contains(u"PrgPath")
                && !text.contains(u"GFKPath") && !text.contains(u"cUSRPath") && !text.contains(u"cMNUPath"))
                logged.append(text);
        }
        EXPECT_EQ(logged, c.logged);
        acad::connection() = {};
        system.reset();
    }
    EXPECT_TRUE(handled.isEmpty());
}
