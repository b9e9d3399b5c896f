#pragma once

#include "platform/media/clipplayer.h"
#include "platform/media/clipview.h"

#include <QMediaPlayer>
#include <QPointer>
#include <QVideoSink>

namespace media {

// The clip player on Qt Multimedia: a QMediaPlayer on the FFmpeg backend,
// decoding in software, whose frames a ClipView paints. Painting them here
// rather than in a QVideoWidget keeps Qt's graphics stack (OpenGL, and with
// it a software renderer where there is no graphics card) out of the process.
class QtClipPlayer : public ClipPlayer
{
public:
    // Loads the backend (looked for once) and quiets Qt's traces of it;
    // whether it loads. May run on a worker thread.
    static bool prepare();

    // A player on Qt Multimedia, or the null player when no backend loads.
    static std::unique_ptr<ClipPlayer> create();

    ~QtClipPlayer() override;

    bool isWorking() const override { return true; }
    void place(QWidget *area) override;
    void play(const QString &file) override;
    void stop() override;

    // The Qt player itself (its duration, its state).
    QMediaPlayer &mediaPlayer() { return mPlayer; }

    // The view that shows the frames; null before place().
    ClipView *view() const { return mView; }

private:
    QtClipPlayer();

    QVideoSink mSink;
    QMediaPlayer mPlayer;
    QPointer<ClipView> mView;
};

} // namespace media
