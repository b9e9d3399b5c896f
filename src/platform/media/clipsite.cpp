#include "platform/media/clipsite.h"

namespace media {

ClipSite::ClipSite(QWidget *parent)
    : QWidget(parent)
{
}

ClipSite::~ClipSite()
{
    releasePlayer();
}

void ClipSite::releasePlayer()
{
    if (mPlayer)
        mPlayer->stop();
    mPlayer.reset();
}

void ClipSite::setPlayer(std::unique_ptr<ClipPlayer> player)
{
    mPlayer = std::move(player);
    if (mPlayer)
        mPlayer->place(this);
}

} // namespace media
