// The about page: its versions, the date of the CAD application, the maker's
// lines, the clip with its credit line, the log lines; opened from the menu
// and by an automation client alike, several at once, each ending with its
// window.

#include "frame/myshellwindow.h"
#include "frame/emptyshellmenu.h"
#include "gui/registryaccess.h"
#include "settings/initglobals.h"
#include "settings/registrykeys.h"
#include "frame/showinfopage.h"
#include "frame/welcome/wdtainfo.h"

#include "platform/automation/dispatcher.h"

#include "recordingclipplayer.h"

#include "../start/startfixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kPrgVlx = QStringLiteral("C:\\ZONARA\\PRG\\KORVANEL.VLX");

// The open about pages, in no particular order.
QList<WDTAINFO *> openPages()
{
    QList<WDTAINFO *> pages;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *page = qobject_cast<WDTAINFO *>(window); page && page->isVisible())
            pages.append(page);
    }
    return pages;
}

// "name: text" of every line of a page; hidden lines are left out.
QStringList linesOf(const QWidget *page)
{
    QStringList lines;
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        if (label->isVisibleTo(page))
            lines.append(label->objectName() + QStringLiteral(": ") + label->text());
    }
    lines.sort();
    return lines;
}

QString textOf(const QWidget *page, const char *name)
{
    const auto *label = page->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(none)");
}

// The global settings come from INITGLOBALS, as at the start; the activity log is on.
using AboutTest = StartTest;

struct DetailCase
{
    const char *name;
    QDate cadDate;    // KORVANEL.VLX changed last; null: no such file
    bool versionFile; // VERSION.DAT in SYS
    bool links;       // home page and support mail set
    const char *version;
    const char *details;
    const char *internet;
    const char *mail;
};

TEST_F(AboutTest, ShowsTheVersionsTheCadApplicationsDateAndTheMakersLines)
{
    const DetailCase cases[] = {
        {"everything there", QDate(2002, 5, 3), true, true, "Version: 5 141226", "DB: 15.18.05 CAD: 03.05.2002",
         "Internet: www.zonara.example", "E-Mail: support@zonara.example"},
        {"nothing there", QDate(), false, false, "Version: ", "DB: 15.18.05 CAD: ", "", ""},
    };
    INITGLOBALS();
    for (const DetailCase &c : cases) {
        QFile::remove(prefix.host(kPrgVlx));
        if (c.cadDate.isValid()) {
            prefix.writeFile(kPrgVlx, "(defun c:korvanel ())");
            QFile vlx(prefix.host(kPrgVlx));
            ASSERT_TRUE(vlx.open(QIODevice::ReadWrite));
            ASSERT_TRUE(vlx.setFileTime(QDateTime(c.cadDate, QTime(10, 15)), QFileDevice::FileModificationTime));
        }
        if (!c.versionFile)
            QFile::remove(prefix.host(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT")));
        const QString homepage = c.links ? QStringLiteral("www.zonara.example") : QString();
        const QString mail = c.links ? QStringLiteral("support@zonara.example") : QString();
        RegistryWrite(QStringLiteral("LM"), frame::kProductKey, QStringLiteral("Homepage"), homepage);
        RegistryWrite(QStringLiteral("LM"), frame::kProductKey, QStringLiteral("SupportMail"), mail);

        WDTAINFO page;
        EXPECT_EQ(page.windowTitle(), QStringLiteral("Über Zonara Korvanel 5")) << c.name;
        EXPECT_FALSE(page.windowIcon().isNull()) << c.name;
        EXPECT_EQ(page.size(), page.units().size(392, 181)) << c.name;
        EXPECT_EQ(textOf(&page, "FT_VERSION"), QString::fromUtf8(c.version)) << c.name;
        EXPECT_EQ(textOf(&page, "FTDETAIL"), QString::fromUtf8(c.details)) << c.name;
        EXPECT_TRUE(textOf(&page, "FT_COPYRIGHT").endsWith(QStringLiteral("2026"))) << c.name;
        EXPECT_EQ(textOf(&page, "FTINTERNET"), QString::fromUtf8(c.internet)) << c.name;
        EXPECT_EQ(textOf(&page, "FTEMAIL"), QString::fromUtf8(c.mail)) << c.name;
        for (const char *line : {"TXT9", "FT_1", "FT_2", "FT_3", "FT_4"})
            EXPECT_FALSE(textOf(&page, line).isEmpty()) << c.name << ' ' << line;
    }
}

TEST_F(AboutTest, WritesItsThreeLinesToTheActivityLog)
{
    INITGLOBALS();
    const qsizetype before = logLines().size();
    WDTAINFO page;
    EXPECT_EQ(logLines().mid(before), (QStringList{QStringLiteral("Show wdtaInfo"), QStringLiteral("Show wdtaInfo - x"),
                                                   QStringLiteral("Show wdtaInfo - y")}));
}

TEST_F(AboutTest, PlaysTheClipWithItsCreditLineOnlyWhenThereIsAPlayer)
{
    INITGLOBALS();
    // The page does not look for the clip file: a player plays it all the same.
    QFile::remove(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\korva.mpg")));
    {
        WDTAINFO page;
        EXPECT_FALSE(page.findChild<QLabel *>(QStringLiteral("FTVERMERK"))->isVisibleTo(&page)) << "no player";
    }
    RecordingClipPlayers players;
    WDTAINFO page;
    EXPECT_TRUE(page.findChild<QLabel *>(QStringLiteral("FTVERMERK"))->isVisibleTo(&page));
    EXPECT_EQ(textOf(&page, "FTVERMERK"),
              QStringLiteral("Der Film entstand mit freundlicher Unterstützung des Planungsbüros Stadt & Raum, Kerbach."));
    EXPECT_EQ(players.log.calls,
              (QStringList{QStringLiteral("place OCXFILM"),
                           QStringLiteral("play ") + prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\korva.mpg"))}));
}

TEST_F(AboutTest, TheMenuAndAnAutomationClientOpenTheSamePageEachANewOne)
{
    RecordingClipPlayers players;
    KOR2000 &app = makeApplication();
    app.setMessageLoop([&] {
        MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
        deleteClosedWindows(); // the welcome page and its player are gone
        const qsizetype mark = players.log.calls.size();
        shell->shellMenu()->itemAction(7760)->trigger(); // "&Info..."
        kv::Dispatcher::call(&app, u"SHOWMESSAGE", {QStringLiteral("ZANT_INFO"), QString()});

        const QList<WDTAINFO *> pages = openPages();
        ASSERT_EQ(pages.size(), 2) << "each call opens a page of its own";
        const WDTAINFO *ofShell = pages[0]->parentWidget() ? pages[0] : pages[1];
        const WDTAINFO *ofApplication = pages[0]->parentWidget() ? pages[1] : pages[0];
        EXPECT_EQ(ofShell->parentWidget(), shell);
        EXPECT_TRUE(ofApplication->isWindow());
        EXPECT_EQ(ofApplication->parentWidget(), nullptr) << "the application object owns no window";
        EXPECT_EQ(linesOf(ofShell), linesOf(ofApplication));
        EXPECT_EQ(textOf(ofShell, "FTDETAIL"), QStringLiteral("DB: 15.18.05 CAD: "));

        // OK ends a page, its clip with it.
        const QPointer<const WDTAINFO> first = pages[0];
        const QPointer<const WDTAINFO> second = pages[1];
        for (WDTAINFO *page : pages)
            page->findChild<QPushButton *>(QStringLiteral("PBOK"))->click();
        deleteClosedWindows();
        EXPECT_TRUE(first.isNull());
        EXPECT_TRUE(second.isNull());
        EXPECT_EQ(players.log.calls.mid(mark).count(QStringLiteral("stop")), 2);
        shell->close();
    });
    app.START();
}

} // namespace
