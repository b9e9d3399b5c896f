#include "platform/media/clipplayer.h"

#include "platform/media/nullclipplayer.h"

namespace media {

namespace {

ClipPlayerFactory &factoryInForce()
{
    static ClipPlayerFactory factory = [] { return std::make_unique<NullClipPlayer>(); };
    return factory;
}

} // namespace

std::unique_ptr<ClipPlayer> createClipPlayer()
{
    return factoryInForce()();
}

ClipPlayerScope::ClipPlayerScope(ClipPlayerFactory factory)
    : mPrevious(std::exchange(factoryInForce(), std::move(factory)))
{
}

ClipPlayerScope::~ClipPlayerScope()
{
    factoryInForce() = std::move(mPrevious);
}

} // namespace media
