// The help viewer on Qt Help with the compiled placeholders the build puts
// into the template's SYS folder: topics, keywords, context numbers and
// associative links, the two views, the page form of the older help files,
// and what opens nothing.

#include "frame/help/frm25help.h"
#include "frame/help/frmhtmlhelp.h"
#include "frame/help/qthelpgateway.h"
#include "frame/startwinhelp.h"

#include "gui/editfieldlook.h"
#include "platform/winpath/winpath.h"

#include "../framefixture.h"

#include <QTabWidget>
#include <QTextBrowser>

namespace {

using frame::HelpView;
using frame::HelpViewer;

const QString kSys = QStringLiteral("C:\\ZONARA\\SYS\\");

class HelpViewerTest : public FrameTest
{
protected:
    HelpViewerTest()
    {
        help.INIT(&owner, QStringLiteral("korva5_kv.chm"), kSys, {}, QStringLiteral("MainHTML"),
                  QStringLiteral("SmallWin"));
    }

    // The one viewer open; fails when there is not exactly one.
    HelpViewer *onlyViewer() const
    {
        const QList<HelpViewer *> open = gateway.viewers();
        EXPECT_EQ(open.size(), 1);
        return open.isEmpty() ? nullptr : open.first();
    }

    static QString pageOf(const HelpViewer *viewer) { return viewer->currentPage().path().section(u'/', -1); }

    frame::QtHelpGateway gateway;
    frame::HelpGatewayScope scope{gateway};
    QWidget owner;
    FRM25HELP help{&owner};
};

TEST_F(HelpViewerTest, TheTemplateHoldsTheCompiledLawTextsAndHelpFiles)
{
    for (const char *name : {"BAUGB", "BauNVO", "BNATSCHG", "BAUGBMAS", "korva5", "korva5_kv"})
        EXPECT_TRUE(winpath::Environment::instance().isFile(kSys + QString::fromLatin1(name) + QStringLiteral(".QCH")))
            << name;
}

TEST_F(HelpViewerTest, ACompiledPlaceholderOpensTopicsAndFindsKeywordsNumbersAndLinks)
{
    help.DISPLAYTOPIC(QStringLiteral("3D_Auto"));
    HelpViewer *viewer = onlyViewer();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(pageOf(viewer), QStringLiteral("3D_Auto"));
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->parentWidget(), &owner);
    EXPECT_EQ(viewer->view(), HelpView::Full);
    EXPECT_FALSE(viewer->isMaximized()) << "a window's help opens beside it";
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("korva5_kv - Festsetzung dreidimensional zeichnen"));
    EXPECT_FALSE(kv::EditFieldLook::isEditField(viewer->findChild<QTextBrowser *>(QStringLiteral("HELPPAGE"))))
        << "the page keeps its colours when it has the focus";

    const std::pair<std::function<void()>, const char *> steps[] = {
        {[&] { help.DISPLAYTOPIC(QStringLiteral("3d_auto.HTM")); }, "3D_Auto.htm"},
        {[&] { help.CONTEXTFROMKEYWORD(QStringLiteral("Linientyp")); }, "linientypen.html"},
        {[&] { help.CONTEXTFROMID(10); }, "zeichnen.html"},
        {[&] { help.HHREQUEST(QStringLiteral("ID_20")); }, "linientypen.html"},
        {[&] { help.CONTEXTFROMALINK(QStringLiteral("Zeichnen")); }, "zeichnen.html"},
        {[&] { help.DISPLAYTOPIC(); }, "index.html"},
        {[&] { help.DISPLAYTOPIC(QStringLiteral("fehlt.htm")); }, "index.html"},
    };
    for (const auto &[step, page] : steps) {
        step();
        EXPECT_EQ(onlyViewer(), viewer) << page << ": the file's window is used again";
        EXPECT_EQ(pageOf(viewer), QString::fromLatin1(page));
    }
}

TEST_F(HelpViewerTest, AMissingKeywordShowsTheBoxOrTheIndexAtTheWord)
{
    ui.answerMessage(kv::MessageAnswer::Ok);
    help.CONTEXTFROMKEYWORDERR(QStringLiteral("Gibtesnicht"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().owner, &owner);
    EXPECT_EQ(ui.messages().first().caption, QStringLiteral("Keyword not found"));
    EXPECT_EQ(ui.messages().first().text, QStringLiteral("There is some mistake in this Keyword Gibtesnicht"));
    EXPECT_TRUE(gateway.viewers().isEmpty()) << "no window for a look-up that found nothing";

    ui.answerMessage(kv::MessageAnswer::Ok);
    help.CONTEXTFROMALINKERRMSG(QStringLiteral("Gibtesnicht"));
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages().last().caption, QStringLiteral("ALink search : Not found"));

    help.CONTEXTFROMKEYWORD(QStringLiteral("Gibtesnicht"));
    HelpViewer *viewer = onlyViewer();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->view(), HelpView::Full);
    EXPECT_EQ(viewer->indexSearch(), QStringLiteral("Gibtesnicht"));
    EXPECT_EQ(viewer->findChild<QTabWidget *>(QStringLiteral("HELPNAVIGATION"))->currentIndex(), 1);
    EXPECT_EQ(ui.messages().size(), 2);
}

TEST_F(HelpViewerTest, TheMessageWindowShowsThePageAlone)
{
    help.DISPLAYTOPICMESSAGE(QStringLiteral("3D_Auto.htm"));
    HelpViewer *viewer = onlyViewer();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->view(), HelpView::PageOnly);
    EXPECT_FALSE(viewer->findChild<QTabWidget *>(QStringLiteral("HELPNAVIGATION"))->isVisibleTo(viewer));

    help.DISPLAYTOPIC(QStringLiteral("3D_Auto.htm"));
    EXPECT_EQ(gateway.viewers().size(), 2) << "the full view is a window of its own";
}

TEST_F(HelpViewerTest, AHelpFileWithoutOwnerOpensMaximisedAndAnOlderOneAsItsPage)
{
    QWidget *viewer = FRMHTMLHELP(nullptr, kSys + QStringLiteral("BauNVO.CHM"), frame::HelpCommand::DisplayTopic);
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->isMaximized());
    EXPECT_EQ(pageOf(static_cast<HelpViewer *>(viewer)), QStringLiteral("index.html"));

    prefix.writeFile(QStringLiteral("C:\\ZONARA\\HLP\\dde.html"),
                     "<html><head><title>DDE</title></head><body><h1>DDE-Befehle</h1></body></html>");
    STARTWINHELP(QStringLiteral("C:\\ZONARA\\HLP\\"), QStringLiteral("DDE"));
    ASSERT_EQ(gateway.viewers().size(), 2);
    HelpViewer *page = gateway.viewers().last();
    EXPECT_FALSE(page->isCompiled());
    EXPECT_EQ(page->view(), HelpView::PageOnly);
    EXPECT_TRUE(page->isMaximized());
    EXPECT_EQ(page->currentPage(), QUrl::fromLocalFile(prefix.host(QStringLiteral("C:\\ZONARA\\HLP\\dde.html"))));
    EXPECT_EQ(page->windowTitle(), QStringLiteral("dde - DDE"));

    for (const char *address : {"C:\\ZONARA\\SYS\\FEHLT.CHM", "C:\\ZONARA\\SYS\\FEHLT.HLP", "C:\\ZONARA\\SYS\\BAUGB.EXE",
                                "C:\\ZONARA\\SYS\\BAUGB", "C:\\ZONARA\\SYS\\BAUGB.QCH"})
        EXPECT_EQ(FRMHTMLHELP(nullptr, QString::fromLatin1(address), frame::HelpCommand::DisplayTopic), nullptr) << address;
    EXPECT_EQ(gateway.viewers().size(), 2);
}

} // namespace
