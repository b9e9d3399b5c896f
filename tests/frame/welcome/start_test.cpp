// The start shows the welcome page with its progress texts and closes it
// before it shows the shell.

#include "frame/myshellwindow.h"
#include "frame/start/startsequence.h"
#include "frame/welcome/animationcontrol.h"

#include "acad/getacadversion.h"

#include "platform/media/cliplibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>

#include "../start/startfixture.h"

namespace {

TEST_F(StartTest, ShowsTheWelcomePageWithItsProgressUntilTheShellComes)
{
    KOR2000 &app = makeApplication();
    struct Seen
    {
        int step;
        bool welcomeShown;
        bool animationPlays;
        bool shellShown;
    };
    QList<Seen> seen;
    QStringList texts;
    app.setStepObserver([&](int step, const QString &) {
        const WDTAWELCOME *welcome = app.startSequence()->welcome();
        const MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
        const bool shown = welcome && welcome->isVisible();
        seen.append({step, shown, shown && welcome->animation() && welcome->animation()->isPlaying(),
                     shell && shell->isVisible()});
        if (shown && (texts.isEmpty() || texts.last() != welcome->TXTACTION()))
            texts.append(welcome->TXTACTION());
    });
    app.setMessageLoop([&] { app.APPLICATIONWINDOW()->close(); });
    app.START();

    for (const Seen &s : seen) {
        EXPECT_EQ(s.welcomeShown, s.step >= 11 && s.step < 28) << "step " << s.step;
        if (s.welcomeShown)
            EXPECT_TRUE(s.animationPlays) << "without a player the animation plays; step " << s.step;
        if (s.shellShown)
            EXPECT_GT(s.step, 28) << "the shell comes after the welcome page went";
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Loading..."), QStringLiteral("Ich prüfe Datenkonsistenz..."),
                                  QStringLiteral("Ich lade ") + GETACADVERSION(),
                                  QStringLiteral("Ich prüfe die Umgebung...")}));
}

// The start with the program's own clip players, whose library holds Qt
// Multimedia: without a clip file nothing of the media stack is loaded; with
// one, a start that never turns the event loop while the page is up does not
// wait for it either, and the page closes with its animation.
class StartMedia : public StartTest, public ::testing::WithParamInterface<bool>
{
};

QByteArray mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

TEST_P(StartMedia, LoadsNoMediaLibraryUnlessTheClipCanPlay)
{
    // Tests run before this one in the same process may have loaded some.
    const QByteArray before = mappedFiles();
    const media::ClipPlayerScope programPlayers(media::cliplibrary::create, media::cliplibrary::prepare);
    const QString clipFile = prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\korva.mpg"));
    ASSERT_TRUE(QFile::exists(clipFile));
    if (!GetParam())
        QFile::remove(clipFile);
    KOR2000 &app = makeApplication();
    bool animationShown = false;
    app.setStepObserver([&](int step, const QString &) {
        const WDTAWELCOME *welcome = app.startSequence()->welcome();
        if (step == 12)
            animationShown = welcome->isVisible() && welcome->animation() && welcome->animation()->isPlaying();
    });
    app.setMessageLoop([&] {
        QCoreApplication::processEvents(); // the loop's first turn, the page closed
        app.APPLICATIONWINDOW()->close();
    });
    app.START();
    deleteClosedWindows();
    EXPECT_TRUE(animationShown);

    const QByteArray after = mappedFiles();
    ASSERT_FALSE(after.isEmpty());
    const auto loaded = [&](const char *library) { return after.contains(library) && !before.contains(library); };
    for (const char *library : {"libQt6Multimedia", "libavcodec", "libavutil", "korvanel_clipplayer"})
        EXPECT_FALSE(loaded(library)) << library;
    // Nor the FTP client and its TLS stack, which wait for the first FTP use.
    for (const char *library : {"libcurl", "libgnutls", "korvanel_ftpclient"})
        EXPECT_FALSE(loaded(library)) << library;
    // Nor the image-format plugins the program reads nothing with (the
    // animation's GIF plugin is needed): Qt loads them all when asked to read
    // a PNG or BMP file without being told its format.
    for (const char *library : {"libqjpeg", "libqtiff", "libqwebp", "libqico", "libqicns", "libqtga", "libqwbmp",
                                "libqmng", "libtiff", "libwebp"})
        EXPECT_FALSE(loaded(library)) << library;
}

INSTANTIATE_TEST_SUITE_P(, StartMedia, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "WithClipFile" : "WithoutClipFile"; });

// Without a CAD system the welcome page names none, the status bar shows no
// empty release, and one box tells the user.
TEST_F(StartTest, WithoutACadSystemTheStartSaysSoOnce)
{
    cad->uninstall();
    KOR2000 &app = makeApplication();
    QStringList texts;
    QString statusText;
    app.setStepObserver([&](int, const QString &) {
        const WDTAWELCOME *welcome = app.startSequence()->welcome();
        if (welcome && welcome->isVisible() && (texts.isEmpty() || texts.last() != welcome->TXTACTION()))
            texts.append(welcome->TXTACTION());
    });
    app.setMessageLoop([&] {
        statusText = app.APPLICATIONWINDOW()->findChild<QLabel *>(QStringLiteral("MAPVERSION"))->text();
        app.APPLICATIONWINDOW()->close();
    });
    ui.answerMessage(kv::MessageAnswer::Ok);
    app.START();

    EXPECT_EQ(texts, (QStringList{QStringLiteral("Loading..."), QStringLiteral("Ich prüfe Datenkonsistenz..."),
                                  QStringLiteral("Ich suche das CAD-System..."),
                                  QStringLiteral("Ich prüfe die Umgebung...")}));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Ich habe keine gültige AutoCAD Map oder LDDT-Version "
                                                         "gefunden!\r\nBitte überprüfen Sie die Installation!")});
    EXPECT_EQ(statusText, QStringLiteral("CAD: "));
}

} // namespace
