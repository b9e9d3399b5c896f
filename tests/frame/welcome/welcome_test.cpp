// The welcome page: the clip or the animation as the player and the content
// files allow, the page's own frame on white, its texts, its logo, and its end.

#include "frame/welcome/animationcontrol.h"
#include "frame/welcome/wdtawelcome.h"

#include "recordingclipplayer.h"

#include "../framefixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>

namespace {

// Windows form of the work folder; prefix.host maps it to the host file. removeFile asserts that
// each clip, animation or logo file it deletes was there to delete.
const QString kWork = QStringLiteral("C:\\ZONARA\\DBK\\");

// Every test starts with VERSION.DAT holding "5 141226" plus CR LF, and the page is expected to
// show it without the line ending.
class WelcomeTest : public FrameTest
{
protected:
    WelcomeTest() { prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), "5 141226\r\n"); }

    // A failing ASSERT here returns only from this helper, so the calling test records the failure
    // and carries on.
    void removeFile(const QString &windowsPath) const { ASSERT_TRUE(QFile::remove(prefix.host(windowsPath))); }

    // The application object the start gives as owner.
    QObject application;
};

// One row of the choice table: three inputs and the expected result. For example
// "ClipWithoutPlayer" has the clip file but no working player, so clipShown is false and the
// animation stands in.
struct ChoiceCase
{
    const char *name;
    bool player;          // a working player
    bool clip;            // "korva.mpg" in the work folder
    bool animationFile;   // "VEMO.GIF" in the work folder
    bool clipShown;       // else the animation in the placeholder's place
};

class WelcomeChoice : public WelcomeTest, public ::testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(WelcomeChoice, ShowsTheClipOrTheAnimationInThePlaceholdersPlace)
{
    const ChoiceCase &c = GetParam();
    // Held in an optional so that recording players are installed only in rows with a working
    // player; otherwise no player scope exists during the test.
    std::optional<RecordingClipPlayers> players;
    if (c.player)
        players.emplace();
    if (!c.clip)
        removeFile(kWork + QStringLiteral("korva.mpg"));
    if (!c.animationFile)
        removeFile(kWork + QStringLiteral("VEMO.GIF"));

    WDTAWELCOME page(&application, QStringLiteral("Zonara Korvanel 5"), QStringLiteral("5 141226"));
    QCoreApplication::processEvents(); // the page asks for its player when the event loop turns
    // The clip area exists in every row; only its visibility depends on the case.
    const QWidget *film = page.findChild<QWidget *>(QStringLiteral("OCXFILM"));
    ASSERT_TRUE(film);
    EXPECT_FALSE(page.WELCOMEBITMAP()->isVisibleTo(&page)) << "the bordered placeholder is always hidden";
    EXPECT_EQ(film->isVisibleTo(&page), c.clipShown);
    if (c.clipShown) {
        // With the clip shown no animation object remains, and the player is asked exactly two
        // things in this order: place the area, then play the host path of korva.mpg.
        EXPECT_EQ(page.animation(), nullptr);
        EXPECT_EQ(players->log.calls, (QStringList{QStringLiteral("place OCXFILM"),
                                                   QStringLiteral("play ") + prefix.host(kWork + "korva.mpg")}));
    } else {
        ASSERT_TRUE(page.animation());
        EXPECT_TRUE(page.animation()->isVisibleTo(&page));
        // The animation takes the hidden placeholder's geometry, so it stands exactly where the
        // placeholder would be.
        EXPECT_EQ(page.animation()->geometry(), page.WELCOMEBITMAP()->geometry());
        EXPECT_EQ(page.animation()->isPlaying(), c.animationFile) << "a missing animation file shows nothing";
        // Of the rows without the clip only PlayerWithoutClip has players, and its log must stay
        // empty.
        if (players)
            EXPECT_EQ(players->log.calls, QStringList()) << "without a clip file no player is made";
    }
}

// Each instance is named after the row's name field, so a failure reads for example
// ".../PlayerAndClip".
INSTANTIATE_TEST_SUITE_P(, WelcomeChoice,
                         ::testing::Values(ChoiceCase{"PlayerAndClip", true, true, true, true},
                                           ChoiceCase{"PlayerWithoutClip", true, false, true, false},
                                           ChoiceCase{"ClipWithoutPlayer", false, true, true, false},
                                           ChoiceCase{"NeitherPlayerNorClip", false, false, true, false},
                                           ChoiceCase{"NoAnimationFile", false, true, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Exact colour comparison with no tolerance, so an anti-aliased grey pixel counts as not black.
bool isBlack(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y) == Qt::black;
}

TEST_F(WelcomeTest, IsAWhitePageWithoutCaptionOrBorderFramedByItself)
{
    WDTAWELCOME page(&application, QStringLiteral("Zonara Korvanel 5"), QStringLiteral("5 141226"));
    EXPECT_TRUE(page.isWindow());
    EXPECT_EQ(page.parentWidget(), nullptr);
    EXPECT_TRUE(page.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The size is given in dialog units and converted by the page's own units(), so the check
    // holds at any font metrics.
    EXPECT_EQ(page.size(), page.units().size(452, 230));
    EXPECT_EQ(page.productCaption(), QStringLiteral("Zonara Korvanel 5"));
    EXPECT_EQ(page.versionText(), QStringLiteral("5 141226"));
    page.SHOW(3);

    // Each edge probed where no control lies: black for its width, white next to it.
    const QImage image = page.grab().toImage();
    const int w = image.width();
    const int h = image.height();
    // freeX and freeY are the unit positions the test takes as free of controls. The lower and
    // left edges must be black for 5 pixels, the upper and right for 2. For a height h that means
    // rows h-5 to h-1 are black and row h-6 is white.
    const int freeX = page.units().x(224);
    const int freeY = page.units().y(100);
    for (int y = h - 5; y < h; ++y)
        EXPECT_TRUE(isBlack(image, freeX, y)) << "lower edge, row " << y;
    for (int x = 0; x < 5; ++x)
        EXPECT_TRUE(isBlack(image, x, freeY)) << "left edge, column " << x;
    for (int y = 0; y < 2; ++y)
        EXPECT_TRUE(isBlack(image, page.units().x(100), y)) << "upper edge, row " << y;
    for (int x = w - 2; x < w; ++x)
        EXPECT_TRUE(isBlack(image, x, freeY)) << "right edge, column " << x;
    EXPECT_EQ(image.pixelColor(freeX, h - 6), Qt::white);
    EXPECT_EQ(image.pixelColor(5, freeY), Qt::white);
    EXPECT_EQ(image.pixelColor(page.units().x(100), 2), Qt::white);
    EXPECT_EQ(image.pixelColor(w - 3, freeY), Qt::white);
}

TEST_F(WelcomeTest, ShowsTheProgressTextTheNoticeAndTheVersion)
{
    // Built with an empty version text, yet the label is expected to show "5 141226", read from
    // VERSION.DAT by the constructor.
    WDTAWELCOME page(&application, QStringLiteral("Zonara Korvanel 5"), QString());
    const auto *action = page.findChild<QLabel *>(QStringLiteral("TXT_ACTION"));
    const auto *version = page.findChild<QLabel *>(QStringLiteral("FTVERSION"));
    const auto *notice = page.findChild<QLabel *>(QStringLiteral("FT_COPYRIGHT"));
    EXPECT_EQ(version->text(), QStringLiteral("5 141226")) << "read at construction";

    // With an argument TXTACTION sets the text and returns it; without one it reads it back.
    EXPECT_EQ(page.TXTACTION(QStringLiteral("Ich prüfe Datenkonsistenz...")), QStringLiteral("Ich prüfe Datenkonsistenz..."));
    EXPECT_EQ(page.TXTACTION(), QStringLiteral("Ich prüfe Datenkonsistenz..."));
    EXPECT_EQ(action->text(), QStringLiteral("Ich prüfe Datenkonsistenz..."));

    // With VERSION.DAT gone, SHOW reads it again and the version label becomes empty.
    removeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"));
    page.SHOW();
    EXPECT_TRUE(version->text().isEmpty()) << "read again when shown";
    const QStringList lines = notice->text().split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral("2026"))) << "the year of the clock";
}

TEST_F(WelcomeTest, PaintsTheLogoOfTheWorkFolderStretched)
{
    // Any pixel that is not white counts as ink; a blank logo area is entirely white.
    auto hasInk = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != Qt::white)
                    return true;
            }
        }
        return false;
    };
    // The first pass runs with kor.bmp and the second without it. The file is not restored, so the
    // order matters. The logo keeps its 213 by 51 unit size either way.
    for (const bool present : {true, false}) {
        if (!present)
            removeFile(kWork + QStringLiteral("kor.bmp"));
        WDTAWELCOME page(&application, QStringLiteral("Zonara Korvanel 5"), QString());
        QWidget *logo = page.findChild<QWidget *>(QStringLiteral("WSDTALOGO"));
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->size(), page.units().size(213, 51));
        EXPECT_EQ(hasInk(logo->grab().toImage()), present) << (present ? "kor.bmp" : "no kor.bmp");
    }
}

TEST_F(WelcomeTest, DestroyEndsTheClipOrTheAnimationAndThePage)
{
    // Installed before the page exists, so the page gets a recording player when it asks for one.
    RecordingClipPlayers players;
    QPointer<WDTAWELCOME> withClip = new WDTAWELCOME(&application, QStringLiteral("Zonara Korvanel 5"), QString());
    withClip->SHOW();
    QCoreApplication::processEvents();
    ASSERT_TRUE(withClip->OCXFILM());
    withClip->DESTROY();
    EXPECT_EQ(players.log.calls.last(), QStringLiteral("stop")) << "at once, not when the page is deleted";
    EXPECT_EQ(withClip->OCXFILM(), nullptr) << "no player is left";
    EXPECT_FALSE(withClip->isVisible());

    // Without the clip file the second page chooses the animation in its constructor, with no
    // event-loop turn needed.
    removeFile(kWork + QStringLiteral("korva.mpg"));
    QPointer<WDTAWELCOME> withAnimation = new WDTAWELCOME(&application, QStringLiteral("Zonara Korvanel 5"), QString());
    ASSERT_TRUE(withAnimation->animation());
    withAnimation->DESTROY();
    EXPECT_EQ(withAnimation->animation(), nullptr);

    // A QPointer turns null only once its object is deleted, so these checks show that both pages
    // are gone after DESTROY and deleteClosedWindows.
    deleteClosedWindows();
    EXPECT_TRUE(withClip.isNull());
    EXPECT_TRUE(withAnimation.isNull());
}

// The program's player loads its libraries on a worker thread: the page shows
// its animation meanwhile, asks only once it is on the screen and the event
// loop turns, and a page closed first makes no player.
TEST_F(WelcomeTest, TheAnimationStandsInUntilThePlayerIsReady)
{
    // DeferredClipPlayers keeps the ready callback until finish() is called, so the test decides
    // when the player becomes ready.
    DeferredClipPlayers players;
    {
        WDTAWELCOME page(&application, QStringLiteral("Zonara Korvanel 5"), QString());
        page.SHOW(3);
        EXPECT_EQ(players.asked, 0) << "the start's first steps do not wait for the media stack";
        QCoreApplication::processEvents();
        // One turn of the event loop makes exactly one request, and the animation stays on show
        // while it is pending.
        EXPECT_EQ(players.asked, 1);
        ASSERT_TRUE(page.animation());
        EXPECT_TRUE(page.animation()->isVisibleTo(&page));
        EXPECT_EQ(page.OCXFILM(), nullptr);

        // Running the ready callback replaces the animation with the visible clip area and logs
        // place, then play.
        players.finish();
        EXPECT_EQ(page.animation(), nullptr);
        EXPECT_TRUE(page.findChild<QWidget *>(QStringLiteral("OCXFILM"))->isVisibleTo(&page));
        EXPECT_EQ(players.log.calls, (QStringList{QStringLiteral("place OCXFILM"),
                                                  QStringLiteral("play ") + prefix.host(kWork + "korva.mpg")}));
    }

    // All players write to the same log, so it is emptied before the second page.
    players.log.calls.clear();
    QPointer<WDTAWELCOME> closedFirst = new WDTAWELCOME(&application, QStringLiteral("Zonara Korvanel 5"), QString());
    closedFirst->SHOW(3);
    QCoreApplication::processEvents();
    closedFirst->DESTROY();
    // finish runs the stored callback only if the context passed with the request still exists; in
    // either case the closed page must not place or play anything.
    players.finish();
    EXPECT_EQ(players.log.calls, QStringList()) << "a page that closed makes no player";
    deleteClosedWindows();
    EXPECT_TRUE(closedFirst.isNull());
    // The first finish emptied the stored callback through std::exchange, so this call runs
    // nothing.
    players.finish();
    EXPECT_EQ(players.log.calls, QStringList());
}

} // namespace
