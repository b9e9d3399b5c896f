#pragma once

#include "frame/welcome/wdtawelcome_frm.h"

#include <QString>

namespace frame {
class AnimationControl;
} // namespace frame

// The welcome page the start shows while its checks run: the intro clip, or
// without a player or clip file the animation, a progress text, the notice,
// the version and the logo. The animation plays until the clip's player is
// ready, which the page asks for once it is on the screen. A top-level window of its own; its only frame is
// the one it paints, thick on the lower and left edges.
class WDTAWELCOME : public WDTAWELCOME_FRM
{
    Q_OBJECT

public:
    // The page with its owner (the application object), product caption and
    // version text, the animation playing; not yet shown.
    WDTAWELCOME(QObject *owner, const QString &caption, const QString &version);

    // The progress text now shown.
    QString TXTACTION() const;

    // Sets the progress text and returns the text now shown.
    QString TXTACTION(const QString &text);

    // Shows the page centred on the screen (show state 3 also brings it to the
    // front), then fills in the notice and the version line.
    void SHOW(int showState = 1);

    // Ends the animation and the clip with its player, then closes and
    // destroys the page.
    void DESTROY();

    // Paints the frame: 5 pixels on the lower and left edges, 2 on the upper
    // and right.
    void EXPOSE(QPainter &painter);

    // The bordered place of the animation.
    MyDataWindow *WELCOMEBITMAP() const { return mWSDTAWELCOMEBITMAP; }

    // The animation control; null while the clip plays instead.
    frame::AnimationControl *animation() const { return mAnimation; }

    // The product caption and the version text the page was made with.
    const QString &productCaption() const { return mCaption; }
    const QString &versionText() const { return mVersion; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void playAnimation();
    void playClip(const QString &clip);

    frame::AnimationControl *mAnimation = nullptr;
    bool mClosing = false; // DESTROY ran: no player is made any more
    QString mCaption;
    QString mVersion;
};
