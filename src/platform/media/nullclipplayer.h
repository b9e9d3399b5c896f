#pragma once

#include "platform/media/clipplayer.h"

namespace media {

// The player there is when none can play: it shows and plays nothing.
class NullClipPlayer : public ClipPlayer
{
public:
    bool isWorking() const override { return false; }
    void place(QWidget *) override {}
    void play(const QString &) override {}
    void stop() override {}
};

} // namespace media
