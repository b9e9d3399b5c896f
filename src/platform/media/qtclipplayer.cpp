#include "platform/media/qtclipplayer.h"

#include "platform/media/clipview.h"
#include "platform/media/framepicture.h"
#include "platform/media/nullclipplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>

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

QLoggingCategory::CategoryFilter gPreviousFilter = nullptr;
bool gTracesAsked = false;

// The FFmpeg backend of Qt 6.4 writes its codec and hardware checks with plain
// qDebug(). The program's own traces have categories of their own, so the
// default category's debug lines are the backend's: off unless
// QT_LOGGING_RULES asks for traces.
void quietDefaultCategory(QLoggingCategory *category)
{
    if (gPreviousFilter)
        gPreviousFilter(category);
    if (!gTracesAsked && qstrcmp(category->categoryName(), "default") == 0)
        category->setEnabled(QtDebugMsg, false);
}

void quietBackend()
{
    gTracesAsked = !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES");
    gPreviousFilter = QLoggingCategory::installFilter(quietDefaultCategory);
}

} // namespace

bool QtClipPlayer::prepare()
{
    static const bool loads = [] {
        quietBackend();
        return backendLoads();
    }();
    return loads;
}

std::unique_ptr<ClipPlayer> QtClipPlayer::create()
{
    if (!prepare()) {
        qCDebug(lcMedia) << "no media backend loads; the clips stay empty";
        return std::make_unique<NullClipPlayer>();
    }
    return std::unique_ptr<ClipPlayer>(new QtClipPlayer);
}

QtClipPlayer::QtClipPlayer()
{
    mPlayer.setVideoSink(&mSink);
}

QtClipPlayer::~QtClipPlayer()
{
    mPlayer.stop();
}

void QtClipPlayer::place(QWidget *area)
{
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    mView = new ClipView(area);
    layout->addWidget(mView);
    // Frames come from the backend's thread; the view takes them on its own.
    QObject::connect(&mSink, &QVideoSink::videoFrameChanged, mView, [view = mView](const QVideoFrame &frame) {
        if (view)
            view->setPicture(pictureOfFrame(frame));
    });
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
