// The help object of the windows through the one gateway FRMHTMLHELP: what
// each member sends, recorded where the viewer would take it.

#include "frame/help/frm25help.h"

#include "recordinghelpgateway.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using frame::HelpCommand;
using frame::HelpLookup;

const QString kMain = QStringLiteral("C:\\X\\SYS\\help.chm>MainWin");
const QString kMessage = QStringLiteral("C:\\X\\SYS\\help.chm>SmallWin");
const QString kPlain = QStringLiteral("C:\\X\\SYS\\help.chm");

class Frm25HelpTest : public ::testing::Test
{
protected:
    Frm25HelpTest() { help.INIT(&owner, QStringLiteral("help.chm"), QStringLiteral("C:\\X\\SYS\\"), {},
                                QStringLiteral("MainWin"), QStringLiteral("SmallWin")); }

    QWidget owner;
    RecordingHelpGateway gateway;
    FRM25HELP help;
};

struct Case
{
    const char *call;
    std::function<void(FRM25HELP &)> run;
    QList<HelpRequest> sent; // the owner is filled in
};

TEST_F(Frm25HelpTest, EachMemberSendsItsCommandOnItsAddress)
{
    const QList<Case> cases{
        {"DISPLAYTOPIC(intro.htm)", [](FRM25HELP &h) { h.DISPLAYTOPIC(QStringLiteral("intro.htm")); },
         {{nullptr, kMain, HelpCommand::DisplayTopic, QStringLiteral("intro.htm")}}},
        {"DISPLAYTOPIC()", [](FRM25HELP &h) { h.DISPLAYTOPIC(); }, {{nullptr, kMain, HelpCommand::DisplayTopic, {}}}},
        {"DISPLAYTOPICMESSAGE(a.htm) after SETSHTMLPATH(html/)",
         [](FRM25HELP &h) {
             h.SETSHTMLPATH(QStringLiteral("html/"));
             h.DISPLAYTOPICMESSAGE(QStringLiteral("a.htm"));
         },
         {{nullptr, kMessage, HelpCommand::DisplayTopic, QStringLiteral("html/a.htm")}}},
        {"DISPLAYTOC", [](FRM25HELP &h) { h.DISPLAYTOC(); }, {{nullptr, kMain, HelpCommand::DisplayToc, {}}}},
        {"DISPLAYINDEX", [](FRM25HELP &h) { h.DISPLAYINDEX(); }, {{nullptr, kMain, HelpCommand::DisplayIndex, {}}}},
        {"CONTEXTFROMINDEX(Baulinie)", [](FRM25HELP &h) { h.CONTEXTFROMINDEX(QStringLiteral("Baulinie")); },
         {{nullptr, kMain, HelpCommand::DisplayIndex, QStringLiteral("Baulinie")}}},
        {"CONTEXTFROMID(7)", [](FRM25HELP &h) { h.CONTEXTFROMID(7); }, {{nullptr, kMain, HelpCommand::HelpContext, 7}}},
        {"HHREQUEST(fi_start.htm)", [](FRM25HELP &h) { h.HHREQUEST(QStringLiteral("fi_start.htm")); },
         {{nullptr, kMain, HelpCommand::DisplayTopic, QStringLiteral("start.htm")}}},
        {"HHREQUEST(FI_start.htm, as message)", [](FRM25HELP &h) { h.HHREQUEST(QStringLiteral("FI_start.htm"), true); },
         {{nullptr, kMessage, HelpCommand::DisplayTopic, QStringLiteral("start.htm")}}},
        {"HHREQUEST(ID_12, as message)", [](FRM25HELP &h) { h.HHREQUEST(QStringLiteral("ID_12"), true); },
         {{nullptr, kMessage, HelpCommand::HelpContext, 12}}},
        {"HHREQUEST(id_12abc)", [](FRM25HELP &h) { h.HHREQUEST(QStringLiteral("id_12abc")); },
         {{nullptr, kMain, HelpCommand::HelpContext, 12}}},
        {"HHREQUEST(Kl_Baulinie)", [](FRM25HELP &h) { h.HHREQUEST(QStringLiteral("Kl_Baulinie")); },
         {{nullptr, kPlain, HelpCommand::KeywordLookup,
           HelpLookup{.keyword = QStringLiteral("Baulinie"), .windowType = QStringLiteral("MainWin"), .indexOnFail = true}}}},
        {"HHREQUEST(AL_Start, as message)", [](FRM25HELP &h) { h.HHREQUEST(QStringLiteral("AL_Start"), true); },
         {{nullptr, kPlain, HelpCommand::ALinkLookup,
           HelpLookup{.keyword = QStringLiteral("Start"),
                      .messageText = QStringLiteral("There is some mistake in this ALink name: Start"),
                      .messageTitle = QStringLiteral("ALink search : Not found"),
                      .windowType = QStringLiteral("SmallWin")}}}},
        {"HHREQUEST(XY_1)", [](FRM25HELP &h) { h.HHREQUEST(QStringLiteral("XY_1")); }, {}},
        {"HHREQUEST(AL_)", [](FRM25HELP &h) { h.HHREQUEST(QStringLiteral("AL_")); }, {}},
        {"SETSWINFULLPANE() and SETSCHMPATH() keep the members",
         [](FRM25HELP &h) {
             h.SETSWINFULLPANE();
             h.SETSCHMPATH();
             h.DISPLAYTOPIC();
         },
         {{nullptr, kMain, HelpCommand::DisplayTopic, {}}}},
        {"SETSWINFULLPANE(Voll), SETSCHMPATH(D:\\H\\), SETSCHMFILE(neu.chm)",
         [](FRM25HELP &h) {
             h.SETSWINFULLPANE(QStringLiteral("Voll"));
             h.SETSCHMPATH(QStringLiteral("D:\\H\\"));
             h.SETSCHMFILE(QStringLiteral("neu.chm"));
             h.DISPLAYTOPIC();
         },
         {{nullptr, QStringLiteral("D:\\H\\neu.chm>Voll"), HelpCommand::DisplayTopic, {}}}},
    };
    for (const Case &c : cases) {
        FRM25HELP object(&owner);
        object.INIT(&owner, QStringLiteral("help.chm"), QStringLiteral("C:\\X\\SYS\\"), {}, QStringLiteral("MainWin"),
                    QStringLiteral("SmallWin"));
        gateway.requests.clear();
        c.run(object);
        QList<HelpRequest> expected = c.sent;
        for (HelpRequest &request : expected)
            request.owner = &owner;
        EXPECT_EQ(gateway.requests, expected) << c.call;
    }
}

// The eight look-ups differ in the command, the window, index on fail and the box.
TEST_F(Frm25HelpTest, TheEightLookupsFollowTheirTable)
{
    struct Lookup
    {
        void (FRM25HELP::*member)(const QString &);
        const char *name;
        HelpCommand command;
        const char *window;
        bool indexOnFail;
    };
    const Lookup lookups[] = {
        {&FRM25HELP::CONTEXTFROMKEYWORD, "CONTEXTFROMKEYWORD", HelpCommand::KeywordLookup, "MainWin", true},
        {&FRM25HELP::CONTEXTFROMKEYWORDMSG, "CONTEXTFROMKEYWORDMSG", HelpCommand::KeywordLookup, "SmallWin", true},
        {&FRM25HELP::CONTEXTFROMKEYWORDERR, "CONTEXTFROMKEYWORDERR", HelpCommand::KeywordLookup, "MainWin", false},
        {&FRM25HELP::CONTEXTFROMKEYWORDERRMSG, "CONTEXTFROMKEYWORDERRMSG", HelpCommand::KeywordLookup, "SmallWin", false},
        {&FRM25HELP::CONTEXTFROMALINK, "CONTEXTFROMALINK", HelpCommand::ALinkLookup, "MainWin", true},
        {&FRM25HELP::CONTEXTFROMALINKMSG, "CONTEXTFROMALINKMSG", HelpCommand::ALinkLookup, "SmallWin", true},
        {&FRM25HELP::CONTEXTFROMALINKERR, "CONTEXTFROMALINKERR", HelpCommand::ALinkLookup, "MainWin", false},
        {&FRM25HELP::CONTEXTFROMALINKERRMSG, "CONTEXTFROMALINKERRMSG", HelpCommand::ALinkLookup, "SmallWin", false},
    };
    for (const Lookup &l : lookups) {
        gateway.requests.clear();
        (help.*l.member)(QStringLiteral("Wort"));
        HelpLookup expected{.keyword = QStringLiteral("Wort"), .windowType = QString::fromLatin1(l.window),
                            .indexOnFail = l.indexOnFail};
        if (!l.indexOnFail) {
            const bool keyword = l.command == HelpCommand::KeywordLookup;
            expected.messageText = keyword ? QStringLiteral("There is some mistake in this Keyword Wort")
                                           : QStringLiteral("There is some mistake in this ALink name: Wort");
            expected.messageTitle = keyword ? QStringLiteral("Keyword not found") : QStringLiteral("ALink search : Not found");
        }
        EXPECT_EQ(gateway.requests, (QList<HelpRequest>{{&owner, kPlain, l.command, expected}})) << l.name;
    }
}

TEST_F(Frm25HelpTest, TheOwnerIsTheWindowItWasMadeFor)
{
    FRM25HELP object(&owner);
    EXPECT_EQ(object.HWNDOWNER(), &owner);
    object.INIT(nullptr, QStringLiteral("x.chm"), {}, {}, QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(object.HWNDOWNER(), nullptr);
    EXPECT_EQ(object.SCHMPATH(), QString());
    EXPECT_EQ(object.SWINFULLPANE(), QStringLiteral(">A"));
    EXPECT_EQ(object.SWINSINGLEPANE(), QStringLiteral(">B"));
    object.DISPLAYTOPIC();
    ASSERT_EQ(gateway.requests.size(), 1);
    EXPECT_EQ(gateway.requests.first().address, QStringLiteral("x.chm>A")) << "the file name alone without a folder";
}

} // namespace
