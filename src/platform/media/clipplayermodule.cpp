// The library the program loads when a clip is to play (see cliplibrary.h):
// the player on Qt Multimedia, and, for a Qt without the backend's switch, a
// stand-in that leaves out its search for hardware decoders.

#include "platform/media/qtclipplayer.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/hwcontext.h>
#include <libavutil/log.h>
}

extern "C" {

// Loads and quiets the backend; whether it loads. Runs on a worker thread.
Q_DECL_EXPORT bool korvanelPrepareClipPlayers()
{
    // FFmpeg's own messages (a stream's oddities, ...) are no user's business.
    av_log_set_level(AV_LOG_QUIET);
    return media::QtClipPlayer::prepare();
}

// A new player, owned by the caller; the null player when no backend loads.
Q_DECL_EXPORT media::ClipPlayer *korvanelCreateClipPlayer()
{
    return media::QtClipPlayer::create().release();
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Before Qt 6.8 the FFmpeg backend tries a hardware device for every video it
// opens and reads no switch to leave it (QT_FFMPEG_DECODING_HW_DEVICE_TYPES,
// which chooseBackend() sets, is read from 6.8 on): the driver stacks that
// loads (VA-API, VDPAU, CUDA, and a software renderer where there is no
// graphics card) outweigh a short small clip many times, and they write to
// standard error. This library is loaded with its symbols global before the
// backend, so the backend finds this definition first: no device is ever made,
// and it decodes in software.
Q_DECL_EXPORT int av_hwdevice_ctx_create(AVBufferRef **device, enum AVHWDeviceType, const char *, AVDictionary *,
                                         int)
{
    if (device)
        *device = nullptr;
    return AVERROR(ENOSYS);
}
#endif

} // extern "C"
