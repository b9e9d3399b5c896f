#include "acadfixture.h"

#include "acad/acadloadtree.h"
#include "acad/acadsetzaserver.h"
#include "acad/getmapversion.h"
#include "cadsim/acadapplication.h"
#include "cadsim/acaddockablecontainer.h"
#include "cadsim/acaddockablecontainers.h"
#include "cadsim/journal.h"
#include "platform/automation/automationref.h"

#include <QObject>

using cadsim::Journal;

namespace {

const QString kMv1 = QStringLiteral("(setvar \"users1\" (map_version)) ");

// Collects the messages Qt's logging gets while it lives (the bridge's trace).
class TraceCapture
{
public:
    TraceCapture()
    {
        sLines = &mLines;
        mPrevious = qInstallMessageHandler(&TraceCapture::collect);
    }

    ~TraceCapture()
    {
        qInstallMessageHandler(mPrevious);
        sLines = nullptr;
    }

    const QStringList &lines() const { return mLines; }

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message) { sLines->append(message); }

    static inline QStringList *sLines = nullptr;
    QStringList mLines;
    QtMessageHandler mPrevious = nullptr;
};

} // namespace

class MapVersionTest : public AcadTest
{
protected:
    MapVersionTest()
    {
        makeSystem();
        attachRunning();
        system->lisp().setMapVersion(QStringLiteral("6.0"));
    }
};

TEST_F(MapVersionTest, TheVersionComesThroughUsers1WhichKeepsItsValue)
{
    const struct
    {
        QString before;
        QString restore;
    } cases[] = {
        {QString(), QStringLiteral("(setvar \"users1\" \"\") ")},
        {QStringLiteral("Plan 7"), QStringLiteral("(setvar \"users1\" \"Plan 7\") ")},
        {QStringLiteral("C:\\Pläne\\\"Süd\""), QStringLiteral("(setvar \"users1\" \"C:\\\\Pläne\\\\\\\"Süd\\\"\") ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        system->setVariable(QStringLiteral("USERS1"), c.before);
        system->journal().clear();

        EXPECT_EQ(GETMAPVERSION(), "6.0");

        EXPECT_EQ(users1(), c.before);
        EXPECT_EQ(system->journal().commands(), (QStringList{kMv1, c.restore}));
    }
    EXPECT_TRUE(handled.isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(MapVersionTest, AReadFailingAfterMapVersionRanIsTriedAgainAndUsers1GetsItsOwnValueBack)
{
    system->setVariable(QStringLiteral("USERS1"), QStringLiteral("Plan 7"));
    failUsers1ReadAfter(kMv1);

    EXPECT_EQ(GETMAPVERSION(), "6.0");

    EXPECT_EQ(users1(), "Plan 7");
    EXPECT_EQ(system->journal().commands(),
              (QStringList{kMv1, kMv1, QStringLiteral("(setvar \"users1\" \"Plan 7\") ")}));
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(MapVersionTest, AnEarlierValueTheCadSystemCouldNotReadBackIsNotSent)
{
    system->setVariable(QStringLiteral("USERS1"), QStringLiteral("Zeile 1\r\nZeile 2"));

    EXPECT_EQ(GETMAPVERSION(), "6.0");

    EXPECT_EQ(system->journal().commands(), QStringList{kMv1});
    EXPECT_TRUE(ui.messages().isEmpty());
}

class DockableContainerTest : public AcadTest
{
protected:
    cadsim::AcadDockableContainers &containers() { return *system->application()->dockableContainers(); }

    // A running CAD system holding a container per caption.
    void startWithContainers(const QStringList &captions)
    {
        makeSystem();
        system->start();
        for (const QString &caption : captions)
            containers().Add(QStringLiteral("Other.Control.1"))->Caption(caption);
        system->journal().clear();
    }
};

TEST_F(DockableContainerTest, TheServerGoesToEveryZonaraContainerInOrderAfterItsPropertyPages)
{
    QObject server;
    const QVariant serverValue = kv::AutomationRef(&server).toVariant();
    const QString item = QStringLiteral("AcadDockableContainer.");
    const struct
    {
        QStringList captions;
        QList<int> served;
    } cases[] = {
        {{"Zonara", "Other", "ZONARA"}, {0, 2}},
        {{"Other", "Zonara-Baum", ""}, {}},
        {{}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.captions.join(u',').toStdString());
        startWithContainers(c.captions);

        ACADSETZASERVER(serverValue);

        QStringList expected{QStringLiteral("AcadDockableContainers.Count()")};
        for (int i = 0; i < c.captions.size(); ++i) {
            expected << QStringLiteral("AcadDockableContainers.Item(%1)").arg(i) << item + QStringLiteral("Caption()");
            if (c.served.contains(i))
                expected << item + QStringLiteral("ShowPropPages()") << item + QStringLiteral("NewServer(<Objekt>)");
            EXPECT_EQ(containers().list().at(i)->server().isValid(), c.served.contains(i)) << i;
        }
        EXPECT_EQ(calls(), expected);
    }
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(DockableContainerTest, WithoutAContainerObjectBothRoutinesReturnQuietly)
{
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "installed, not running" : "not installed");
        makeSystem(cadsim::Release::R15, installed);

        ACADLOADTREE();
        ACADSETZASERVER(QVariant());

        EXPECT_FALSE(system->isRunning());
        EXPECT_TRUE(system->journal().entries().isEmpty());
    }
    EXPECT_TRUE(handled.isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(DockableContainerTest, AnErrorAfterTheContainersWereFoundGoesToTheHandlerInForce)
{
    startWithContainers({"Zonara"});
    system->setFailingMember(QStringLiteral("ShowPropPages"));

    EXPECT_THROW(ACADSETZASERVER(QVariant()), kv::Error);

    ASSERT_EQ(handled.size(), 1);
    EXPECT_EQ(handled.first().subSystem(), "OLE Automation Client");
}

TEST_F(DockableContainerTest, TheTreeControlGetsAContainerCaptionedZonara)
{
    startWithContainers({"Other"});
    TraceCapture trace;

    ACADLOADTREE();

    ASSERT_EQ(containers().list().size(), 2);
    const cadsim::AcadDockableContainer &added = *containers().list().last();
    EXPECT_EQ(added.controlProgId(), "ZA_Tree.OCX.1");
    EXPECT_EQ(added.Caption(), "Zonara");
    EXPECT_EQ(calls(), (QStringList{"AcadDockableContainers.Add(\"ZA_Tree.OCX.1\")",
                                    "AcadDockableContainer.Caption = \"Zonara\"",
                                    "AcadDockableContainer.QueryInterface(\"ZA_Tree.OCX.1\")"}));
    EXPECT_EQ(trace.lines(), QStringList{"Dockable container holds ZA_Tree.OCX.1"});
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(DockableContainerTest, AContainerAnswersOnlyToTheInterfaceOfItsControl)
{
    startWithContainers({});
    const kv::AutomationRef item(containers().Add(QStringLiteral("ZA_Tree.OCX.1")));

    EXPECT_EQ(item.getObject(QStringLiteral("QueryInterface"), {QStringLiteral("za_tree.ocx.1")}), item);
    EXPECT_TRUE(item.getObject(QStringLiteral("QueryInterface"), {QStringLiteral("Other.Control.1")}).isNull());
}
