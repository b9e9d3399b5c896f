#include "platform/media/qtclipplayer.h"

#include "platform/media/nullclipplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace media {

namespace {

Q_LOGGING_CATEGORY(lcMedia, "korvanel.media")

// Whether a media backend loads: the one QT_MEDIA_BACKEND names, else any.
// Qt Multimedia ends the process when a player is made without one, so its
// plugins are looked up and loaded first, where Qt's own loader finds them.
bool backendLoads()
{
    const QString wanted = qEnvironmentVariable("QT_MEDIA_BACKEND");
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        for (const QFileInfo &file : QDir(folder + QStringLiteral("/multimedia")).entryInfoList(QDir::Files)) {
            QPluginLoader plugin(file.absoluteFilePath());
            const QJsonArray keys = plugin.metaData().value(u"MetaData").toObject().value(u"Keys").toArray();
            if (keys.isEmpty() || (!wanted.isEmpty() && !keys.contains(wanted)))
                continue;
            if (plugin.load())
                return true;
            qCDebug(lcMedia).noquote() << plugin.errorString();
        }
    }
    return false;
}

} // namespace

void QtClipPlayer::chooseBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

std::unique_ptr<ClipPlayer> QtClipPlayer::create()
{
    static const bool loads = backendLoads();
    if (!loads) {
        qCDebug(lcMedia) << "no media backend loads; the clips stay empty";
        return std::make_unique<NullClipPlayer>();
    }
    return std::unique_ptr<ClipPlayer>(new QtClipPlayer);
}

void QtClipPlayer::place(QWidget *area)
{
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new QVideoWidget(area);
    // The clips are made for their area; a dialog font of other proportions
    // changes the area's a little, and the picture follows.
    view->setAspectRatioMode(Qt::IgnoreAspectRatio);
    layout->addWidget(view);
    mPlayer.setVideoOutput(view);
}

void QtClipPlayer::play(const QString &file)
{
    mPlayer.setSource(QUrl::fromLocalFile(file));
    mPlayer.play();
}

void QtClipPlayer::stop()
{
    mPlayer.stop();
}

} // namespace media
