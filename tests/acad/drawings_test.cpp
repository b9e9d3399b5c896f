#include "acadfixture.h"

#include "acad/acadcall.h"
#include "acad/acadopendwg.h"
#include "acad/acadretry.h"
#include "acad/chdirpath.h"
#include "acad/commandstrings.h"
#include "cadsim/acadapplication.h"
#include "cadsim/acaddocument.h"
#include "cadsim/acaddocuments.h"
#include "cadsim/dwgfile.h"
#include "cadsim/journal.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <QDir>

using cadsim::Journal;

namespace {

const QString kPlan = QStringLiteral("C:\\PROJ\\CAD\\PLAN.DWG");
const QString kNew = QStringLiteral("C:\\PROJ\\CAD\\NEU.DWG");
const QString kTemplate = QStringLiteral("C:\\ZONARA\\GFK\\ZA.DWT");

const QStringList kOpened = {acad::cmd::OD1(), acad::cmd::OD2()};
const QStringList kCreated = {acad::cmd::ND1(), acad::cmd::ND2(), acad::cmd::ND3()};

} // namespace

class AcadDrawingTest : public AcadTest
{
protected:
    AcadDrawingTest()
    {
        writeDrawing(kPlan);
        prefix.writeFile(kTemplate, "Vorlage");
    }

    // A running CAD system of the release text, hidden, its journal empty.
    void attachHidden(const QString &releaseText = QStringLiteral("15.0"))
    {
        acad::connection() = {};
        makeSystem();
        attachRunning();
        acad::connection().gcAcadVer = releaseText;
        system->application()->Visible(QVariant(false));
        system->journal().clear();
    }

    cadsim::AcadApplication &application() { return *system->application(); }

    qsizetype openDrawings() { return application().Documents()->list().size(); }

    // Whether the CAD system was brought to the front.
    bool broughtToFront() const
    {
        for (const Journal::Entry &entry : system->journal().entries({Journal::Kind::Window})) {
            if (entry.text.startsWith(QLatin1StringView("im Vordergrund")))
                return true;
        }
        return false;
    }
};

TEST_F(AcadDrawingTest, AnExistingDrawingIsActivatedOrOpenedAndPreparedForTheDrawingSide)
{
    for (const bool openBefore : {true, false}) {
        SCOPED_TRACE(openBefore ? "open already" : "not open");
        attachHidden();
        if (openBefore) {
            ACADCALL(QStringLiteral("OPEN"), {kPlan});
            application().activate(application().Documents()->list().first());
            system->journal().clear();
        }
        const qsizetype before = openDrawings();

        EXPECT_FALSE(ACADOPENDWG(QStringLiteral("c:\\proj\\cad\\plan.dwg"), kTemplate));

        EXPECT_TRUE(kv::equalsNoCase(application().activeDocument()->fullName(), kPlan));
        EXPECT_EQ(openDrawings(), before + (openBefore ? 0 : 1));
        EXPECT_EQ(system->journal().commands(), kOpened);
        EXPECT_TRUE(application().isVisible());
        system.reset();
    }
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadDrawingTest, AMissingDrawingIsCreatedAndSavedOnlyWhenTheCadSystemCreatedOne)
{
    struct Case
    {
        const char *name;
        QString releaseText;
        int sdi;
        QString refusedMember;  // refused throughout
        QString creation;       // the creating call; empty: none completed
        QStringList commands;
    };
    const Case cases[] = {
        {"several documents", "15.0", 0, {}, "AcadDocuments.Add(\"C:\\ZONARA\\GFK\\ZA.DWT\")", kCreated},
        {"single document", "15.0", 1, {}, "AcadDocument.New(\"C:\\ZONARA\\GFK\\ZA.DWT\")", kCreated},
        {"creation refused", "15.0", 0, "Add", {}, kCreated},
        {"another release", "13.0", 0, {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(prefix.host(kNew));
        attachHidden(c.releaseText);
        system->setVariable(QStringLiteral("SDI"), c.sdi);
        system->setFailingMember(c.refusedMember);
        const qint64 start = clock.nowMs();

        EXPECT_TRUE(ACADOPENDWG(kNew, kTemplate));

        const bool created = !c.creation.isEmpty();
        if (created)
            EXPECT_TRUE(calls().contains(c.creation)) << calls().join(u'\n').toStdString();
        EXPECT_EQ(calls().filter(QStringLiteral("SaveAs")).size(), created ? 1 : 0);
        EXPECT_EQ(winpath::Environment::instance().isFile(kNew), created);
        if (created) {
            EXPECT_EQ(application().activeDocument()->fullName(), kNew);
            EXPECT_TRUE(cadsim::DwgFile::read(prefix.host(kNew)).has_value());
        }
        EXPECT_EQ(system->journal().commands(), c.commands);
        EXPECT_TRUE(broughtToFront());
        EXPECT_TRUE(application().isVisible());
        if (!c.refusedMember.isEmpty())
            EXPECT_GT(clock.nowMs() - start, acad::kRetryLimitMs);
        system.reset();
    }
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(AcadTest, ChangingToAProjectFolderTakesTheDriveFirstAndTheFolderRelativeToThatDrive)
{
    const QString driveD = prefix.path() + QStringLiteral("/drive_d");
    QDir().mkpath(driveD + QStringLiteral("/ARBEIT/Daten"));
    winpath::Environment &environment = winpath::Environment::instance();
    environment.mapDrive(u'D', driveD);
    for (const QString &folder : {QStringLiteral("C:\\PROJ\\CAD"), QStringLiteral("C:\\X"), QStringLiteral("C:\\ZONARA\\DBK\\Daten")})
        prefix.writeFile(folder + QStringLiteral("\\leer.txt"), {});

    struct Case
    {
        QString path;
        bool changed;
        QString current;  // the current drive's folder afterwards
    };
    const Case cases[] = {
        {QStringLiteral("C:\\PROJ\\CAD"), true, QStringLiteral("C:\\PROJ\\CAD\\")},
        {QStringLiteral("D:Daten"), true, QStringLiteral("D:\\ARBEIT\\Daten\\")},
        {QStringLiteral("\\X"), true, QStringLiteral("C:\\X\\")},
        {QStringLiteral("Daten"), true, QStringLiteral("C:\\ZONARA\\DBK\\Daten\\")},
        {QStringLiteral("  C:\\PROJ  "), true, QStringLiteral("C:\\PROJ\\")},
        {QStringLiteral("D:"), true, QStringLiteral("D:\\ARBEIT\\")},
        {QStringLiteral("D:\\FEHLT"), false, QStringLiteral("D:\\ARBEIT\\")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_TRUE(environment.setCurrentDir(QStringLiteral("D:\\ARBEIT")));
        ASSERT_TRUE(environment.setCurrentDir(QStringLiteral("C:\\ZONARA\\DBK")));

        EXPECT_EQ(CHDIRPATH(c.path), c.changed);

        EXPECT_EQ(environment.currentDir(), c.current);
    }
}
