// The start on settings files that are damaged, no regular files, open to
// others or come from other tools, with the run time's standard handler in
// force from the CAD system's installation on, as main() has it: a damaged
// file is reported once by file and line and reads as missing values, a sound
// one is read, and an error raised in an early step is shown and lands in
// FRMERROR.LOG.

#include "startfixture.h"

#include "frame/emptyshellmenu.h"
#include "frame/myshellwindow.h"
#include "frame/start/standarderrorhandler.h"

#include "platform/registry/registry.h"
#include "platform/text/codepage.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <functional>

#include <sys/stat.h>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the running program showed of the settings.
struct Seen
{
    bool looped = false;
    QStringList fileMenu; // captions of the file popup
    QSize shellSize;
    QStringList log;      // the activity log after the run
};

class StartWithSettings : public StartTest
{
protected:
    StartWithSettings() { ui.setUnscriptedHandler({}); }

    // Installs the CAD system and runs the start as main() does, the shell
    // closed from inside the message loop.
    Seen start()
    {
        Seen seen;
        const kv::ErrorHandlerScope runtime(frame::standardErrorHandler);
        cad.reset();
        cad = std::make_unique<cadsim::CadSystem>(kv::Registry::instance());
        cad->install();
        KOR2000 &app = makeApplication();
        app.setStepObserver({}); // the fixture's observer reads the registry itself
        app.setMessageLoop([&] {
            seen.looped = true;
            MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
            for (const QAction *action : shell->shellMenu()->popupMenu(7715)->actions())
                seen.fileMenu.append(action->text());
            seen.shellSize = shell->normalGeometry().size();
            shell->close();
        });
        app.START();
        seen.log = logLines();
        return seen;
    }

    // The boxes shown with this caption.
    QList<kv::MessageRequest> boxes(const QString &caption) const
    {
        QList<kv::MessageRequest> found;
        for (const kv::MessageRequest &request : ui.messages()) {
            if (request.caption == caption)
                found.append(request);
        }
        return found;
    }

    QString frmErrorLog() const
    {
        return QString::fromLatin1(readBytes(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\FRMERROR.LOG"))));
    }
};

struct SettingsCase
{
    const char *label;
    const char *file;  // in the prefix ("user.reg") or a Windows-form path
    QByteArray bytes;
    int damagedLine;   // 0: a sound file
    std::function<void(const Seen &, const QString &hostFile)> check;
};

void PrintTo(const SettingsCase &c, std::ostream *out)
{
    *out << c.label;
}

class SettingsFiles : public StartWithSettings, public ::testing::WithParamInterface<SettingsCase>
{
};

const QByteArray kRecentProjectKey = "[HKEY_CURRENT_USER\\Software\\Meridal\\Zonara\\Korvanel5\\Projekte]";

TEST_P(SettingsFiles, StartAndShowOneMessageForADamagedFile)
{
    const SettingsCase &c = GetParam();
    const QString file = QString::fromLatin1(c.file);
    const bool onDrive = file.contains(u'\\');
    const QString host = onDrive ? prefix.host(file) : prefix.path() + u'/' + file;
    if (onDrive) {
        prefix.writeFile(file, c.bytes);
    } else {
        QFile out(host);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(c.bytes), c.bytes.size());
    }

    const Seen seen = start();

    EXPECT_TRUE(seen.looped) << "the start reaches the message loop";
    const QList<kv::MessageRequest> errors = boxes(QStringLiteral("Fehler"));
    if (c.damagedLine) {
        ASSERT_EQ(errors.size(), 1) << "one message for the damaged file";
        EXPECT_TRUE(errors[0].text.contains(host)) << qPrintable(errors[0].text);
        EXPECT_TRUE(errors[0].text.contains(QStringLiteral("in Zeile %1 beschädigt").arg(c.damagedLine)))
            << qPrintable(errors[0].text);
        EXPECT_EQ(readBytes(host), c.bytes) << "the damaged file is left as it was";
        EXPECT_TRUE(frmErrorLog().contains(QStringLiteral("Zeile %1").arg(c.damagedLine)));
    } else {
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.value(0).text);
    }
    if (c.check)
        c.check(seen, host);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFiles,
    ::testing::Values(
        SettingsCase{"user.reg with a bad line", "user.reg",
                     "REGEDIT4\r\n\r\n" + kRecentProjectKey + "\r\n\"1\"=\"Hafen\"\r\nKaputt\r\n", 5,
                     [](const Seen &seen, const QString &) {
                         // Read as missing: no recent project.
                         EXPECT_FALSE(seen.fileMenu.contains(QStringLiteral("&1 Hafen")));
                     }},
        SettingsCase{"system.reg with a bad number", "system.reg",
                     "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n\"x\"=dword:zz\r\n", 3,
                     [](const Seen &, const QString &) {}},
        SettingsCase{"user.reg without its header", "user.reg", kRecentProjectKey + "\r\n\"1\"=\"Hafen\"\r\n", 1,
                     [](const Seen &, const QString &) {}},
        SettingsCase{"user.reg as Wine's regedit and an editor leave it", "user.reg",
                     "\xEF\xBB\xBFREGEDIT4\r\n# von Wine\r\n\r\n" + kRecentProjectKey
                         + "\r\n; zuletzt geöffnet\r\n\"1\"=\"Hafen \\\"S\xC3\xBC" "d\\\"\"\r\n\"2\"=\"Alt\\\\Stadt\"\r\n\r\n"
                           "[HKEY_CURRENT_USER\\Software\\Meridal\\Zonara\\Korvanel5\\Fenster]\r\n"
                           "\"Breite\"=dword:00000320\r\n",
                     0,
                     [](const Seen &seen, const QString &hostFile) {
                         EXPECT_TRUE(seen.fileMenu.contains(QStringLiteral("&1 Hafen \"Süd\""))) << qPrintable(seen.fileMenu.join(u'|'));
                         EXPECT_TRUE(seen.fileMenu.contains(QStringLiteral("&2 Alt\\Stadt")));
                         EXPECT_EQ(seen.shellSize.width(), 800);
                         // The program's writes keep the comments.
                         const QString after = kv::decode(readBytes(hostFile));
                         EXPECT_TRUE(after.contains(QStringLiteral("# von Wine")));
                         EXPECT_TRUE(after.contains(QStringLiteral("; zuletzt geöffnet")));
                     }},
        SettingsCase{"Zonara.INI with values in single quotes", "C:\\ZONARA\\DBK\\Zonara.INI",
                     "[System]\r\nLogging='1'\r\n", 0,
                     [](const Seen &seen, const QString &) { EXPECT_TRUE(seen.log.contains(QStringLiteral("Start..."))); }}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.label);
        for (QChar &ch : name) {
            if (!ch.isLetterOrNumber())
                ch = u'_';
        }
        return name.toStdString();
    });

// A system.reg that is no regular file: a FIFO would block the start for ever
// on its opening, a link to a device would be read without end.
struct SpecialFileCase
{
    const char *label;
    std::function<bool(const QString &hostFile)> make;
};

void PrintTo(const SpecialFileCase &c, std::ostream *out)
{
    *out << c.label;
}

class SpecialSystemFile : public StartWithSettings, public ::testing::WithParamInterface<SpecialFileCase>
{
};

TEST_P(SpecialSystemFile, IsReportedOnceAndTheStartGoesOnWithTheUserFile)
{
    const QString system = prefix.path() + QStringLiteral("/system.reg");
    const QString user = prefix.path() + QStringLiteral("/user.reg");
    QFile::remove(system);
    ASSERT_TRUE(GetParam().make(system));
    {
        QFile out(user);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write("REGEDIT4\r\n\r\n" + kRecentProjectKey + "\r\n\"1\"=\"Hafen\"\r\n");
    }

    const Seen seen = start();

    EXPECT_TRUE(seen.looped) << "the start reaches the message loop";
    const QList<kv::MessageRequest> errors = boxes(QStringLiteral("Fehler"));
    ASSERT_EQ(errors.size(), 1) << "one message for the file";
    EXPECT_TRUE(errors[0].text.contains(system + QStringLiteral(" ist beschädigt: sie ist keine gewöhnliche Datei")))
        << qPrintable(errors[0].text);
    EXPECT_TRUE(frmErrorLog().contains(QStringLiteral("keine gewöhnliche Datei"))) << qPrintable(frmErrorLog());
    EXPECT_TRUE(seen.fileMenu.contains(QStringLiteral("&1 Hafen"))) << "the user file is read: "
                                                                  << qPrintable(seen.fileMenu.join(u'|'));
    const QFileInfo after(system);
    EXPECT_TRUE(after.isSymLink() || !after.isFile()) << "left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SpecialSystemFile,
    ::testing::Values(
        SpecialFileCase{"FIFO", [](const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        SpecialFileCase{"link to dev zero", [](const QString &path) { return QFile::link(QStringLiteral("/dev/zero"), path); }}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.label);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

TEST_F(StartWithSettings, SettingsFilesOthersMayReadAreNarrowedToTheirOwner)
{
    const QString files[] = {prefix.path() + QStringLiteral("/user.reg"), prefix.path() + QStringLiteral("/system.reg")};
    for (const QString &file : files) {
        if (!QFile::exists(file)) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("REGEDIT4\r\n");
        }
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    }

    EXPECT_TRUE(start().looped);
    for (const QString &file : files) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u) << qPrintable(file);
    }
    EXPECT_TRUE(boxes(QStringLiteral("Fehler")).isEmpty());
}

TEST_F(StartWithSettings, AnErrorInAnEarlyStepIsShownAndLogged)
{
    // Step 13 opens the counter table for the whole run.
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\AUTOINC.DBF"), QByteArray(40, 'x'));
    const Seen seen = start();

    EXPECT_TRUE(seen.looped) << "the start goes on";
    const QList<kv::MessageRequest> errors = boxes(QStringLiteral("Fehler"));
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors[0].text.contains(QStringLiteral("AUTOINC"))) << qPrintable(errors[0].text);
    EXPECT_TRUE(errors[0].text.contains(QStringLiteral("Subsystem: "))) << qPrintable(errors[0].text);
    EXPECT_EQ(errors[0].icon, kv::MessageIcon::Error);
    EXPECT_TRUE(frmErrorLog().contains(QStringLiteral("AUTOINC"))) << qPrintable(frmErrorLog());
}

} // namespace
