// The player in force and the site a form puts it in.

#include "platform/media/clipsite.h"

#include <gtest/gtest.h>

namespace {

struct Calls
{
    QStringList list;
};

class Recording : public media::ClipPlayer
{
public:
    explicit Recording(Calls &calls)
        : mCalls(calls)
    {
    }
    bool isWorking() const override { return true; }
    void place(QWidget *area) override { mCalls.list.append(QStringLiteral("place ") + area->objectName()); }
    void play(const QString &file) override { mCalls.list.append(QStringLiteral("play ") + file); }
    void stop() override { mCalls.list.append(QStringLiteral("stop")); }

private:
    Calls &mCalls;
};

TEST(ClipPlayer, WithoutAnInstalledFactoryThereIsOnlyTheNullPlayer)
{
    EXPECT_FALSE(media::createClipPlayer()->isWorking());
    Calls calls;
    {
        const media::ClipPlayerScope scope([&] { return std::make_unique<Recording>(calls); });
        EXPECT_TRUE(media::createClipPlayer()->isWorking());
    }
    EXPECT_FALSE(media::createClipPlayer()->isWorking()) << "the scope restores the previous factory";
}

TEST(ClipPlayer, TheSitePlacesItsPlayerAndStopsItWhenItGoes)
{
    Calls calls;
    {
        media::ClipSite site;
        site.setObjectName(QStringLiteral("OCXFILM"));
        site.setPlayer(std::make_unique<Recording>(calls));
        ASSERT_TRUE(site.player());
        site.player()->play(QStringLiteral("/tmp/korva.mpg"));
    }
    EXPECT_EQ(calls.list, (QStringList{QStringLiteral("place OCXFILM"), QStringLiteral("play /tmp/korva.mpg"),
                                       QStringLiteral("stop")}));
}

} // namespace
