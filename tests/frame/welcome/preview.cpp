// Renders the welcome page with its animation and with the clip the
// program's player shows once it is ready, the busy dialog, and the about page
// without a player and with the clip, into PNG files, as a person sees them.
// On a real display (for example under xvfb-run with -platform xcb) the pages
// are also saved as the screen shows them, frame and clip included
// ("<name>_screen.png").
// Usage: frame_welcome_preview <folder> [-platform xcb]

#include "settings/globals.h"
#include "frame/welcome/animationcontrol.h"
#include "frame/welcome/wdlganimation.h"
#include "frame/welcome/wdtainfo.h"
#include "frame/welcome/wdtawelcome.h"

#include "platform/media/cliplibrary.h"

#include "preview.h"
#include "tempprefix.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMovie>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

bool onRealDisplay()
{
    return QGuiApplication::platformName() != u"offscreen";
}

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Saves the window as the screen shows it, after the window manager and the
// player had time to draw.
void saveScreen(const testsupport::Preview &preview, QWidget *window, const QString &name)
{
    if (!onRealDisplay())
        return;
    wait(1500);
    const QRect frame = window->frameGeometry();
    const QString file = QDir(preview.folder()).filePath(name + QStringLiteral("_screen.png"));
    window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(file);
    std::printf("%s\n", qPrintable(file));
}

// Steps the animation on to a frame (a GIF is read frame by frame).
void showFrame(frame::AnimationControl *animation, int frame)
{
    QMovie *movie = animation ? animation->movie() : nullptr;
    while (movie && movie->currentFrameNumber() < frame && movie->jumpToNextFrame()) {
    }
}

} // namespace

int main(int argc, char **argv)
{
    media::cliplibrary::chooseBackend();
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), "5 141226");
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\PRG\\KORVANEL.VLX"), "(defun c:korvanel ())");
    QFile vlx(prefix.host(QStringLiteral("C:\\ZONARA\\PRG\\KORVANEL.VLX")));
    if (vlx.open(QIODevice::ReadWrite))
        vlx.setFileTime(QDateTime(QDate(2002, 5, 3), QTime(10, 15)), QFileDevice::FileModificationTime);
    globals().gcSYSPath = QStringLiteral("C:\\ZONARA\\SYS\\");
    globals().gcPRGPath = QStringLiteral("C:\\ZONARA\\PRG\\");

    // The welcome page with its animation, as without a player.
    {
        QObject application;
        WDTAWELCOME welcome(&application, QStringLiteral("Zonara Korvanel 5"), QStringLiteral("5 141226"));
        welcome.TXTACTION(QStringLiteral("Ich prüfe Datenkonsistenz..."));
        welcome.SHOW(3);
        showFrame(welcome.animation(), 39);
        preview.save(&welcome, QStringLiteral("welcome"));
        saveScreen(preview, &welcome, QStringLiteral("welcome"));
    }

    // The welcome page once the program's player is ready and a second of the clip played.
    {
        const media::ClipPlayerScope players(media::cliplibrary::create, media::cliplibrary::prepare);
        QObject application;
        WDTAWELCOME welcome(&application, QStringLiteral("Zonara Korvanel 5"), QStringLiteral("5 141226"));
        welcome.TXTACTION(QStringLiteral("Ich prüfe Datenkonsistenz..."));
        welcome.SHOW(3);
        for (int waited = 0; welcome.animation() && waited < 20000; waited += 100)
            wait(100);
        wait(1000);
        preview.save(&welcome, QStringLiteral("welcome_clip"));
        saveScreen(preview, &welcome, QStringLiteral("welcome_clip"));
        welcome.DESTROY();
    }

    WDLGANIMATION busy;
    busy.INFO(QStringLiteral("Projekt Hafen Süd wird exportiert"));
    busy.SHOW();
    showFrame(busy.animation(), 8);
    preview.save(&busy, QStringLiteral("busy"));
    saveScreen(preview, &busy, QStringLiteral("busy"));
    busy.ENDDIALOG();

    // The about page without a player, and playing the clip with the program's.
    {
        WDTAINFO about;
        about.show();
        preview.save(&about, QStringLiteral("about_noplayer"));
    }
    const media::ClipPlayerScope players(media::cliplibrary::create, media::cliplibrary::prepare);
    auto *about = new WDTAINFO;
    about->show();
    wait(1500);
    preview.save(about, QStringLiteral("about"));
    saveScreen(preview, about, QStringLiteral("about"));
    about->close();
    return 0;
}
