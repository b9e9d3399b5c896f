#pragma once

#include "platform/media/clipplayer.h"

#include <QMediaPlayer>

namespace media {

// The clip player on Qt Multimedia: a QMediaPlayer showing its picture in a
// QVideoWidget, on the FFmpeg backend.
class QtClipPlayer : public ClipPlayer
{
public:
    // Chooses the FFmpeg backend unless QT_MEDIA_BACKEND names one; call before
    // the application object exists.
    static void chooseBackend();

    // A player on Qt Multimedia, or the null player when no backend loads
    // (looked for once).
    static std::unique_ptr<ClipPlayer> create();

    bool isWorking() const override { return true; }
    void place(QWidget *area) override;
    void play(const QString &file) override;
    void stop() override;

    // The Qt player itself (its duration, its state).
    QMediaPlayer &mediaPlayer() { return mPlayer; }

private:
    QtClipPlayer() = default;

    QMediaPlayer mPlayer;
};

} // namespace media
