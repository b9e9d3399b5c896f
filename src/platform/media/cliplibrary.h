#pragma once

#include "platform/media/clipplayer.h"

#include <functional>
#include <memory>

class QObject;

// The program's clip players, on Qt Multimedia and its FFmpeg backend, live in
// a library of their own that is loaded only when a clip is to play: a program
// that plays no clip has nothing of the media stack in its memory.
namespace media::cliplibrary {

// Chooses the FFmpeg backend unless QT_MEDIA_BACKEND names one; call before
// the application object exists (and before any thread reads the environment).
void chooseBackend();

// A player from the library, which is loaded first when it is not yet (on the
// caller's thread); the null player when it or the backend does not load.
std::unique_ptr<ClipPlayer> create();

// Loads the library and the backend on a worker thread; ready runs on the
// GUI thread when they are (see ClipPlayerPreparation).
void prepare(QObject *context, std::function<void()> ready);

} // namespace media::cliplibrary
