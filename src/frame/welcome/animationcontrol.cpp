#include "frame/welcome/animationcontrol.h"

#include <QMovie>

namespace frame {

AnimationControl::AnimationControl(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

bool AnimationControl::open(const QString &file)
{
    delete mMovie;
    mMovie = new QMovie(file, QByteArray(), this);
    setMovie(mMovie);
    return mMovie->isValid();
}

void AnimationControl::play()
{
    if (mMovie && mMovie->isValid())
        mMovie->start();
}

bool AnimationControl::isPlaying() const
{
    return mMovie && mMovie->state() == QMovie::Running;
}

} // namespace frame
