#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;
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

// Readies what a factory's players need (libraries to load) without holding
// up the caller, then runs ready on the thread of context, through its event
// loop; never once context is gone.
using ClipPlayerPreparation = std::function<void(QObject *context, std::function<void()> ready)>;

// A new player from the factory in force; the null player unless a
// ClipPlayerScope installed another (the program installs Qt Multimedia's).
std::unique_ptr<ClipPlayer> createClipPlayer();

// Readies the factory in force (see ClipPlayerPreparation); a factory that
// needs nothing runs ready at once, before this returns.
void prepareClipPlayers(QObject *context, std::function<void()> ready);

// Installs a factory, with its preparation if it needs one, for the lifetime
// of the scope and restores the previous one.
class ClipPlayerScope
{
public:
    explicit ClipPlayerScope(ClipPlayerFactory factory, ClipPlayerPreparation preparation = {});
    ~ClipPlayerScope();
    ClipPlayerScope(const ClipPlayerScope &) = delete;
    ClipPlayerScope &operator=(const ClipPlayerScope &) = delete;

private:
    ClipPlayerFactory mPrevious;
    ClipPlayerPreparation mPreviousPreparation;
};

} // namespace media
