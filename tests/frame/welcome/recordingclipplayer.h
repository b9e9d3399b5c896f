#pragma once

#include "platform/media/clipplayer.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

// What the recording players of a test were asked: "place <area name>",
// "play <file>", "stop", in order; the log outlives the players.
struct ClipPlayerLog
{
    QStringList calls;
};

// A working player that plays nothing and records what it is asked.
class RecordingClipPlayer : public media::ClipPlayer
{
public:
    explicit RecordingClipPlayer(ClipPlayerLog &log)
        : mLog(log)
    {
    }

    bool isWorking() const override { return true; }
    void place(QWidget *area) override { mLog.calls.append(QStringLiteral("place ") + area->objectName()); }
    void play(const QString &file) override { mLog.calls.append(QStringLiteral("play ") + file); }
    void stop() override { mLog.calls.append(QStringLiteral("stop")); }

private:
    ClipPlayerLog &mLog;
};

// Installs recording players for the lifetime of the scope.
class RecordingClipPlayers
{
public:
    RecordingClipPlayers()
        : mScope([this] { return std::make_unique<RecordingClipPlayer>(log); })
    {
    }

    ClipPlayerLog log;

private:
    media::ClipPlayerScope mScope;
};

// Recording players whose preparation the test finishes by hand, as the
// program's loads its library on a worker thread.
class DeferredClipPlayers
{
public:
    DeferredClipPlayers()
        : mScope([this] { return std::make_unique<RecordingClipPlayer>(log); },
                 [this](QObject *context, std::function<void()> ready) {
                     ++asked;
                     mContext = context;
                     mReady = std::move(ready);
                 })
    {
    }

    // Ends the preparation: the page hears of it while it is there.
    void finish()
    {
        if (mReady && mContext)
            std::exchange(mReady, {})();
    }

    ClipPlayerLog log;
    int asked = 0; // how often a preparation was asked for

private:
    QPointer<QObject> mContext;
    std::function<void()> mReady;
    media::ClipPlayerScope mScope;
};
