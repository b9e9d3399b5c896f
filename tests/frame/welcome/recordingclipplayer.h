#pragma once

#include "platform/media/clipplayer.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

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
