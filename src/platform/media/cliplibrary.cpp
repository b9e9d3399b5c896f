#include "platform/media/cliplibrary.h"

#include "platform/media/nullclipplayer.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QThread>

#include <atomic>

namespace media::cliplibrary {

namespace {

Q_LOGGING_CATEGORY(lcClipLibrary, "korvanel.media")

using CreateFunction = ClipPlayer *(*)();
using PrepareFunction = bool (*)();

// The library's state; the waiting list and the loading flag belong to the GUI thread.
struct Library
{
    QMutex mutex; // held while the library loads
    bool tried = false;
    std::atomic<CreateFunction> create{nullptr};
    std::atomic<bool> done{false};
    bool loading = false;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
};

Library &library()
{
    static Library state;
    return state;
}

// Loads the library once, its symbols made global: the backend loaded after it
// finds its stand-ins first (see clipplayermodule.cpp).
CreateFunction load()
{
    Library &state = library();
    const QMutexLocker lock(&state.mutex);
    if (!state.tried) {
        state.tried = true;
        QLibrary module(QStringLiteral(KORVANEL_CLIPPLAYER_MODULE));
        module.setLoadHints(QLibrary::ExportExternalSymbolsHint);
        if (module.load()) {
            const auto prepare = reinterpret_cast<PrepareFunction>(module.resolve("korvanelPrepareClipPlayers"));
            const auto create = reinterpret_cast<CreateFunction>(module.resolve("korvanelCreateClipPlayer"));
            if (prepare && create && prepare())
                state.create = create;
        } else {
            qCDebug(lcClipLibrary).noquote() << module.errorString();
        }
        state.done = true;
    }
    return state.create;
}

} // namespace

void chooseBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // A short small clip decodes in software: no hardware device list ("," is
    // the backend's empty list) unless the user names one. The FFmpeg backend
    // reads this from Qt 6.8 on; before, the player library stands in for the
    // device search (see clipplayermodule.cpp).
    if (!qEnvironmentVariableIsSet("QT_FFMPEG_DECODING_HW_DEVICE_TYPES"))
        qputenv("QT_FFMPEG_DECODING_HW_DEVICE_TYPES", ",");
}

std::unique_ptr<ClipPlayer> create()
{
    const CreateFunction make = load();
    if (!make) {
        qCDebug(lcClipLibrary) << "no media backend loads; the clips stay empty";
        return std::make_unique<NullClipPlayer>();
    }
    return std::unique_ptr<ClipPlayer>(make());
}

void prepare(QObject *context, std::function<void()> ready)
{
    Library &state = library();
    if (state.done) {
        ready();
        return;
    }
    state.waiting.append({context, std::move(ready)});
    if (state.loading)
        return;
    state.loading = true;
    // Loading the media stack takes longer than the start it must not hold up.
    QThread *worker = QThread::create([] { load(); });
    QObject::connect(worker, &QThread::finished, QCoreApplication::instance(), [worker] {
        Library &loaded = library();
        loaded.loading = false;
        const auto waiting = std::exchange(loaded.waiting, {});
        for (const auto &[waiter, call] : waiting) {
            if (waiter)
                call();
        }
        worker->deleteLater();
    });
    worker->start(QThread::LowPriority);
}

} // namespace media::cliplibrary
