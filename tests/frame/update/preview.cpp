// Renders the download progress dialog as a person sees it halfway through a
// download into a PNG file: the real check runs on a temporary prefix against
// a server double that holds a newer pack; the question is answered with Yes.
// Usage: frame_update_preview <folder>

#include "gui/registryaccess.h"
#include "settings/globals.h"
#include "settings/registrykeys.h"
#include "frame/update/chkforupdate.h"
#include "frame/update/wdlgmyftp.h"

#include "platform/ui/scriptedui.h"

#include "ftp/recordingftp.h"
#include "preview.h"
#include "tempprefix.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QScreen>

#include <cstdio>

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    globals().gcDBKPath = QStringLiteral("C:\\ZONARA\\DBK\\");
    globals().gcSYSPath = QStringLiteral("C:\\ZONARA\\SYS\\");
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), "5 311201");
    RegistryWrite(QStringLiteral("LM"), frame::kProductKey, QStringLiteral("FTPIP"), QStringLiteral("updates.example"));

    kv::ScriptedUi ui;
    const kv::UiScope scope(ui.services());
    ui.answerMessage(kv::MessageAnswer::Yes);

    testsupport::RecordingFtp ftp;
    ftp.files.insert(QStringLiteral("korva5/version.dat"), "5 010102");
    ftp.files.insert(QStringLiteral("korva5/sp010102.exe"), QByteArray(1250000, 'p'));
    ftp.chunkSize = 16384;
    bool saved = false;
    ftp.afterChunk = [&](qint64 received) {
        if (saved || received < 600000)
            return;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<WDLGMYFTP *>(window) && window->isVisible()) {
                preview.save(window, QStringLiteral("wdlgmyftp"));
                // On a real display, the dialog with the frame the window manager gives it.
                if (QGuiApplication::platformName() != u"offscreen") {
                    // Time for the window manager to frame it and the server to draw it.
                    QEventLoop settle;
                    QTimer::singleShot(500, &settle, &QEventLoop::quit);
                    settle.exec();
                    const QString file = QDir(preview.folder()).filePath(QStringLiteral("wdlgmyftp_framed.png"));
                    window->screen()->grabWindow(0, window->frameGeometry().x(), window->frameGeometry().y(),
                                                 window->frameGeometry().width(), window->frameGeometry().height())
                        .save(file);
                    std::printf("%s\n", qPrintable(file));
                }
                saved = true;
            }
        }
    };
    CHKFORUPDATE();
    return saved ? 0 : 1;
}
