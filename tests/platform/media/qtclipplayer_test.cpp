// Our intro clip as the installation ships it, and the player on Qt
// Multimedia's FFmpeg backend that the program loads to play it: in software,
// its frames painted by our own view, the backend quiet.

#include "platform/media/cliplibrary.h"
#include "platform/media/clipview.h"
#include "platform/media/framepicture.h"
#include "platform/media/qtclipplayer.h"
#include "platform/winpath/prefix.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QWidget>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

namespace {

const QString kClip = QStringLiteral("/drive_c/ZONARA/DBK/korva.mpg");

TEST(IntroClip, IsAFewSilentSecondsOfMpeg1UnderOneMegabyte)
{
    QFile clip(kv::Prefix::shareDir() + kClip);
    ASSERT_TRUE(clip.open(QIODevice::ReadOnly)) << qPrintable(clip.fileName());
    EXPECT_LT(clip.size(), 1024 * 1024);
    // An MPEG-1 system stream opens with a pack header whose next bits are 0010.
    const QByteArray head = clip.read(5);
    EXPECT_EQ(head.left(4), QByteArray::fromHex("000001ba"));
    EXPECT_EQ(quint8(head.at(4)) >> 4, 0x2);
}

// What the process writes to its standard error while it runs.
class StandardErrorCapture
{
public:
    StandardErrorCapture()
    {
        mFile.open();
        std::fflush(stderr);
        mSaved = ::dup(STDERR_FILENO);
        ::dup2(mFile.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }

    QByteArray text()
    {
        restore();
        mFile.seek(0);
        return mFile.readAll();
    }

private:
    void restore()
    {
        if (mSaved < 0)
            return;
        std::fflush(stderr);
        ::dup2(mSaved, STDERR_FILENO);
        ::close(mSaved);
        mSaved = -1;
    }

    QTemporaryFile mFile;
    int mSaved = -1;
};

TEST(ClipLibrary, PlaysOurClipInSoftwareWithoutAWordOnStandardError)
{
    media::cliplibrary::chooseBackend();
    StandardErrorCapture errors;
    bool ready = false;
    QObject context;
    media::cliplibrary::prepare(&context, [&] { ready = true; });
    // The library and the backend load on a worker thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready; }, 60000)) << "the library did not load";
    std::unique_ptr<media::ClipPlayer> player = media::cliplibrary::create();
    if (!player->isWorking())
        GTEST_SKIP() << "Qt Multimedia's FFmpeg backend does not load here; the program then shows the "
                        "animation instead of the clip";

    // No hardware device list for the backend, and before Qt 6.8, which does
    // not read it, the backend finds the library's stand-in first: it never
    // makes a hardware device.
    EXPECT_EQ(qgetenv("QT_FFMPEG_DECODING_HW_DEVICE_TYPES"), QByteArray(","));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    void *probe = ::dlsym(RTLD_DEFAULT, "av_hwdevice_ctx_create");
    Dl_info where{};
    ASSERT_TRUE(probe && ::dladdr(probe, &where));
    EXPECT_TRUE(QByteArray(where.dli_fname).contains("korvanel_clipplayer")) << where.dli_fname;
#endif

    QWidget area;
    area.resize(320, 240);
    player->place(&area);
    area.show();
    const QImage empty = area.grab().toImage();
    player->play(kv::Prefix::shareDir() + kClip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.grab().toImage() != empty; }, 30000)) << "no frame shown";
    player->stop();
    player.reset();

    const QByteArray written = errors.text();
    for (const char *trace : {"HW", "hw context", "VDPAU", "cuda", "codecs"})
        EXPECT_FALSE(written.contains(trace)) << written.constData();
}

TEST(QtClipPlayer, ShowsTheFramesOfOurSilentClipAndItsDuration)
{
    // The backend the program chooses; read when the first player is made.
    media::cliplibrary::chooseBackend();
    std::unique_ptr<media::ClipPlayer> player = media::QtClipPlayer::create();
    if (!player->isWorking())
        GTEST_SKIP() << "Qt Multimedia's FFmpeg backend does not load here";
    auto &qt = static_cast<media::QtClipPlayer &>(*player);

    QWidget area;
    player->place(&area);
    player->play(kv::Prefix::shareDir() + kClip);
    // The backend opens the file on a thread of its own; it reports the duration when it has.
    ASSERT_TRUE(QTest::qWaitFor([&] { return qt.mediaPlayer().duration() > 0 || qt.mediaPlayer().error(); }, 30000))
        << "no duration reported";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !qt.view()->picture().isNull(); }, 30000)) << "no frame shown";
    EXPECT_EQ(qt.view()->picture().size(), QSize(320, 240));
    EXPECT_EQ(qt.mediaPlayer().error(), QMediaPlayer::NoError) << qPrintable(qt.mediaPlayer().errorString());
    EXPECT_NEAR(qt.mediaPlayer().duration(), 5000, 100) << "five seconds";
    EXPECT_FALSE(qt.mediaPlayer().hasAudio()) << "silent";
    player->stop();
    EXPECT_EQ(qt.mediaPlayer().playbackState(), QMediaPlayer::StoppedState);
}

// Planar YUV 4:2:0 frames become pictures on the processor (studio range, as
// MPEG stores it); YV12 keeps its chroma planes the other way round.
TEST(FramePicture, ConvertsPlanarYuvItself)
{
    struct Colour
    {
        uchar y, u, v;
        QRgb rgb;
    };
    const Colour white{235, 128, 128, qRgb(255, 255, 255)};
    const Colour black{16, 128, 128, qRgb(0, 0, 0)};
    const Colour red{81, 90, 240, qRgb(255, 0, 0)};
    for (const auto format : {QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_YV12}) {
        // Four columns: white, white, red, red; two rows, the second black on the left.
        QVideoFrame frame(QVideoFrameFormat(QSize(4, 2), format));
        ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
        const int u = format == QVideoFrameFormat::Format_YUV420P ? 1 : 2;
        const int v = 3 - u;
        const Colour left[2] = {white, black};
        for (int row = 0; row < 2; ++row) {
            uchar *y = frame.bits(0) + row * frame.bytesPerLine(0);
            y[0] = y[1] = left[row].y;
            y[2] = y[3] = red.y;
        }
        frame.bits(u)[0] = white.u;
        frame.bits(u)[1] = red.u;
        frame.bits(v)[0] = white.v;
        frame.bits(v)[1] = red.v;
        frame.unmap();

        const QImage picture = media::pictureOfFrame(frame);
        ASSERT_EQ(picture.size(), QSize(4, 2));
        auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2
                   && std::abs(qBlue(a) - qBlue(b)) <= 2;
        };
        EXPECT_TRUE(near(picture.pixel(0, 0), white.rgb)) << format;
        EXPECT_TRUE(near(picture.pixel(3, 0), red.rgb)) << format;
        EXPECT_TRUE(near(picture.pixel(0, 1), black.rgb)) << format;
    }
    EXPECT_TRUE(media::pictureOfFrame(QVideoFrame()).isNull());
}

} // namespace
