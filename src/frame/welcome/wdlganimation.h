#pragma once

#include "frame/welcome/wdlganimation_frm.h"

#include <QCursor>
#include <QString>

namespace frame {
class AnimationControl;
} // namespace frame

// The busy dialog that long exports and imports show while they work: an
// animation and one line of information. The caller creates it with its
// window as owner, writes INFO, calls SHOW, works, and calls ENDDIALOG.
class WDLGANIMATION : public WDLGANIMATION_FRM
{
    Q_OBJECT

public:
    // The animation number of the file-copy animation.
    static constexpr int kCopyAnimation = 160;

    // The dialog with the wait pointer, its caption, information and animation
    // playing; not yet shown. The animation is the resource of that number
    // (":/korvanel/animation/<number>.gif"); without one its place stays empty.
    explicit WDLGANIMATION(QWidget *owner = nullptr, const QString &caption = QStringLiteral("Kopieren..."),
                           const QString &information = QStringLiteral("Kopievorgang läuft"),
                           int animation = kCopyAnimation);

    // Sets the information line.
    void INFO(const QString &information);

    // Shows the dialog and lets the waiting events run once, so that it is
    // painted before the caller goes on working.
    void SHOW(int showState = 1);

    // Gives the dialog back the pointer its owner had at creation and ends it
    // with the result 99; a second call does nothing more.
    void ENDDIALOG();

    // The animation control.
    frame::AnimationControl *animation() const { return mAnimation; }

private:
    frame::AnimationControl *mAnimation;
    QCursor mOwnerPointer;
};
