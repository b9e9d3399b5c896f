#include "platform/media/clipsite.h"

namespace media {

ClipSite::ClipSite(QWidget *parent)
    : QWidget(parent)
{
}

ClipSite::~ClipSite()
{
    if (mPlayer)
        mPlayer->stop();
}

void ClipSite::setPlayer(std::unique_ptr<ClipPlayer> player)
{
    mPlayer = std::move(player);
    if (mPlayer)
        mPlayer->place(this);
}

} // namespace media
