// Our intro clip as the installation ships it, and the player on Qt
// Multimedia's FFmpeg backend that the program plays it with.

#include "platform/media/qtclipplayer.h"
#include "platform/winpath/prefix.h"

#include <QFile>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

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

TEST(QtClipPlayer, PlaysOurClipOnTheFfmpegBackend)
{
    // The backend the program chooses; read when the first player is made.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    std::unique_ptr<media::ClipPlayer> player = media::QtClipPlayer::create();
    if (!player->isWorking())
        GTEST_SKIP() << "Qt Multimedia's FFmpeg backend does not load here; the program then shows the "
                        "animation instead of the clip";
    auto &qt = static_cast<media::QtClipPlayer &>(*player);

    QWidget area;
    area.resize(320, 240);
    player->place(&area);
    area.show();
    player->play(kv::Prefix::shareDir() + kClip);
    // The backend opens the file on a thread of its own; it reports the duration when it has.
    ASSERT_TRUE(QTest::qWaitFor([&] { return qt.mediaPlayer().duration() > 0 || qt.mediaPlayer().error(); }, 30000))
        << "no duration reported";
    EXPECT_EQ(qt.mediaPlayer().error(), QMediaPlayer::NoError) << qPrintable(qt.mediaPlayer().errorString());
    EXPECT_NEAR(qt.mediaPlayer().duration(), 5000, 100) << "five seconds";
    EXPECT_FALSE(qt.mediaPlayer().hasAudio()) << "silent";
    player->stop();
    EXPECT_EQ(qt.mediaPlayer().playbackState(), QMediaPlayer::StoppedState);
}

} // namespace
