#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace media {

// A player of video clips, standing in for the media player control that the
// welcome and about pages embed: it shows its picture over an area of a form,
// without controls of its own.
class ClipPlayer
{
public:
    virtual ~ClipPlayer() = default;

    // Whether it can play at all; the null player, the one there is when no
    // media backend loads, cannot.
    virtual bool isWorking() const = 0;

    // Shows its picture over the whole of the area.
    virtual void place(QWidget *area) = 0;

    // Plays a file (a host path) from its start; a file that is missing or
    // cannot be read leaves the picture empty.
    virtual void play(const QString &file) = 0;

    // Stops playing.
    virtual void stop() = 0;
};

// Makes a player.
using ClipPlayerFactory = std::function<std::unique_ptr<ClipPlayer>()>;

// A new player from the factory in force; the null player unless a
// ClipPlayerScope installed another (the program installs Qt Multimedia's).
std::unique_ptr<ClipPlayer> createClipPlayer();

// Installs a factory for the lifetime of the scope and restores the previous one.
class ClipPlayerScope
{
public:
    explicit ClipPlayerScope(ClipPlayerFactory factory);
    ~ClipPlayerScope();
    ClipPlayerScope(const ClipPlayerScope &) = delete;
    ClipPlayerScope &operator=(const ClipPlayerScope &) = delete;

private:
    ClipPlayerFactory mPrevious;
};

} // namespace media
