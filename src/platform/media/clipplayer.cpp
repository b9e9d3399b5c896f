#include "platform/media/clipplayer.h"

#include "platform/media/nullclipplayer.h"

namespace media {

namespace {

ClipPlayerFactory &factoryInForce()
{
    static ClipPlayerFactory factory = [] { return std::make_unique<NullClipPlayer>(); };
    return factory;
}

ClipPlayerPreparation &preparationInForce()
{
    static ClipPlayerPreparation preparation;
    return preparation;
}

} // namespace

std::unique_ptr<ClipPlayer> createClipPlayer()
{
    return factoryInForce()();
}

void prepareClipPlayers(QObject *context, std::function<void()> ready)
{
    if (preparationInForce())
        preparationInForce()(context, std::move(ready));
    else
        ready();
}

ClipPlayerScope::ClipPlayerScope(ClipPlayerFactory factory, ClipPlayerPreparation preparation)
    : mPrevious(std::exchange(factoryInForce(), std::move(factory)))
    , mPreviousPreparation(std::exchange(preparationInForce(), std::move(preparation)))
{
}

ClipPlayerScope::~ClipPlayerScope()
{
    factoryInForce() = std::move(mPrevious);
    preparationInForce() = std::move(mPreviousPreparation);
}

} // namespace media
