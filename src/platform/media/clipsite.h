#pragma once

#include "platform/media/clipplayer.h"

#include <QWidget>

#include <memory>

namespace media {

// The place of the clip on a form, as the media player control was hosted: the
// form reserves the site, and the page's code puts a player into it. The
// player shows its picture over the whole site and stops when the site goes.
class ClipSite : public QWidget
{
    Q_OBJECT

public:
    explicit ClipSite(QWidget *parent = nullptr);
    ~ClipSite() override;

    // Puts the player into the site (once); its picture fills the site.
    void setPlayer(std::unique_ptr<ClipPlayer> player);

    // The player in the site; null while there is none.
    ClipPlayer *player() const { return mPlayer.get(); }

    // Stops the player and lets it go now, not with the site.
    void releasePlayer();

private:
    std::unique_ptr<ClipPlayer> mPlayer;
};

} // namespace media
