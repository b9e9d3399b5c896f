// The check as the user meets it: the menu command Online-Update, the check
// at start, the progress dialog during a download, and a second check asked
// for while one runs.

#include "updatefixture.h"

#include "frame/emptyshellmenu.h"
#include "gui/menudispatch.h"
#include "frame/myshellwindow.h"
#include "frame/update/wdlgmyftp.h"

#include "ftp/loopbackftpserver.h"
#include "ftp/recordingftp.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace {

const QString kNothingNewer = QStringLiteral("Online-Update: Ich habe keine aktuellere Version im Internet gefunden!");

class OnlineUpdateTest : public UpdateTest
{
protected:
    OnlineUpdateTest() { shell.show(); }

    MYSHELLWINDOW shell;
};

TEST_F(OnlineUpdateTest, TheMenuCommandSaysWhenNothingNewerWasFound)
{
    testsupport::LoopbackFtpServer server(netrc());
    useServer(server);
    server.writeFile(QStringLiteral("korva5/sp010102.exe"), "pack");

    server.writeFile(QStringLiteral("korva5/version.dat"), "5 311201");
    ui.answerMessage(kv::MessageAnswer::Ok);
    shell.shellMenu()->choose(7749);
    ASSERT_EQ(boxes(), QStringList{kNothingNewer});
    EXPECT_EQ(ui.messages().first().owner, &shell);
    EXPECT_EQ(ui.messages().first().icon, kv::MessageIcon::None);

    // A pack that was offered needs no further word, whatever the answer.
    server.writeFile(QStringLiteral("korva5/version.dat"), "5 010102");
    ui.answerMessage(kv::MessageAnswer::No);
    shell.shellMenu()->choose(7749);
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_TRUE(boxes().last().startsWith(u"Zonara Korvanel 5 Servicepack: Ich habe das Servicepack 010102"));
}

TEST_F(OnlineUpdateTest, WithoutAServerNothingIsAskedAndTestStaysSilent)
{
    testsupport::RecordingFtp ftp;
    ftp.files.insert(QStringLiteral("korva5/version.dat"), "5 311201");

    // No server set, or none that can be asked: no connection, and the menu
    // says so instead of claiming that nothing newer was found.
    const QString where = QStringLiteral(" Ich habe nicht nach einer aktuelleren Version gesucht.\r\nDer Server steht "
                                         "im Wert \"FTPIP\" (oder \"UpdateServer\") unter\r\n"
                                         "HKEY_LOCAL_MACHINE\\SOFTWARE\\Meridal\\Zonara\\Korvanel5.");
    ui.answerMessage(kv::MessageAnswer::Ok);
    shell.shellMenu()->choose(7749);
    setMachine(QStringLiteral("FTPIP"), QStringLiteral("user@updates.example/pub"));
    ui.answerMessage(kv::MessageAnswer::Ok);
    shell.shellMenu()->choose(7749);
    EXPECT_TRUE(ftp.calls.isEmpty());
    EXPECT_EQ(boxes(), (QStringList{QStringLiteral("Online-Update: Es ist kein Update-Server eingerichtet.") + where,
                                    QStringLiteral("Online-Update: Die Adresse des Update-Servers "
                                                   "\"user@updates.example/pub\" ist ungültig.")
                                        + where}));
    EXPECT_EQ(ui.messages().first().icon, kv::MessageIcon::Information);
    EXPECT_EQ(ui.messages().first().owner, &shell);
    setMachine(QStringLiteral("FTPIP"), QString());

    // TEST runs the same check but drops its result.
    setMachine(QStringLiteral("UpdateServer"), QStringLiteral("updates.example:2121"));
    EXPECT_TRUE(frame::dispatchMenuCommand(&shell, {0, QStringLiteral("TEST"), nullptr}));
    EXPECT_EQ(ftp.calls, (QStringList{"connect updates.example:2121 tls", "cd korva5/", "head version.dat 100", "disconnect"}));
    EXPECT_EQ(boxes().size(), 2);
}

TEST_F(OnlineUpdateTest, TheDialogShowsTheProgressAndASecondCheckWaitsItsTurn)
{
    testsupport::RecordingFtp ftp;
    setMachine(QStringLiteral("FTPIP"), QStringLiteral("updates.example"));
    setMachine(QStringLiteral("FTPDir"), QStringLiteral("pub/"));
    ftp.files.insert(QStringLiteral("pub/korva5/version.dat"), "5 010102");
    ftp.files.insert(QStringLiteral("pub/korva5/sp010102.exe"), QByteArray(6000, 'p'));
    ui.answerMessage(kv::MessageAnswer::Yes);
    ui.answerMessage(kv::MessageAnswer::Ok);

    QStringList seen;
    qsizetype callsBefore = 0;
    ftp.afterChunk = [&](qint64 received) {
        if (received != 3000)
            return;
        WDLGMYFTP *dialog = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<WDLGMYFTP *>(window); found && found->isVisible())
                dialog = found;
        }
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Datei--Download..."));
        EXPECT_EQ(dialog->objectName(), QStringLiteral("wdlgMyFTP_FRM"));
        EXPECT_EQ(dialog->size(), dialog->units().size(263, 56));
        const QProgressBar *bar = dialog->FTPBAR();
        EXPECT_EQ(bar->objectName(), QStringLiteral("PBDOWNLOAD"));
        EXPECT_EQ(bar->geometry(), dialog->units().rect(8, 14, 246, 12));
        EXPECT_EQ(std::pair(bar->minimum(), bar->maximum()), std::pair(1, 4));
        EXPECT_EQ(bar->value(), 2);
        const auto *status = dialog->findChild<QLabel *>(QStringLiteral("FTDOWNLOAD"));
        ASSERT_TRUE(status);
        EXPECT_EQ(status->geometry(), dialog->units().rect(8, 34, 246, 12));
        seen.append(status->text());

        // The menu during the download: the running check goes on alone.
        callsBefore = ftp.calls.size();
        shell.shellMenu()->choose(7749);
        EXPECT_EQ(ftp.calls.size(), callsBefore);
    };
    shell.shellMenu()->choose(7749);

    EXPECT_EQ(seen, QStringList{"Download von Datei sp010102.exe (2500 von 6000 Bytes)"});
    EXPECT_EQ(ftp.calls.last(), QStringLiteral("disconnect"));
    ASSERT_EQ(boxes().size(), 2) << qPrintable(boxes().join(u'\n'));
    EXPECT_TRUE(boxes().last().contains(u"C:\\ZONARA\\SP010102\\sp010102.exe"));
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<WDLGMYFTP *>(window) && window->isVisible());
}

} // namespace
