#pragma once

#include <QLabel>

class QMovie;

namespace frame {

// The animation control: plays an animation file (a GIF, from the disk or the
// resources) centred in its place, over the window's background. A file that
// is missing or cannot be read leaves it empty.
class AnimationControl : public QLabel
{
    Q_OBJECT

public:
    explicit AnimationControl(QWidget *parent = nullptr);

    // Opens the animation; false when it cannot be read.
    bool open(const QString &file);

    // Plays the opened animation over and over.
    void play();

    // Whether an animation is playing.
    bool isPlaying() const;

private:
    QMovie *mMovie = nullptr;
};

} // namespace frame
