#include "platform/ui/desktopapplications.h"
#include "platform/ui/qtdesktopservice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

TEST(DesktopApplications, FieldCodesAreTakenOutOfTheCommand)
{
    const struct
    {
        QStringList exec;
        QStringList command;
    } cases[] = {
        {{"libreoffice", "--calc", "%U"}, {"libreoffice", "--calc"}},
        {{"gimp-2.10", "%F"}, {"gimp-2.10"}},
        {{"app", "%i", "%c", "%k", "%f", "%u", "%d", "%D", "%n", "%N", "%v", "%m"}, {"app"}},
        {{"app", "--datei=%f"}, {"app", "--datei="}},
        {{"app", "100%%", "%%f"}, {"app", "100%", "%f"}},
        {{"app", "%x", "%"}, {"app", "%x", "%"}},
        {{"app", ""}, {"app", ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kv::withoutFieldCodes(c.exec), c.command) << c.exec.join(u' ').toStdString();
}

// A desktop of our own: one application, the default for spreadsheets of the
// old format, in data and configuration folders that GIO reads from the
// environment at its first use (no other test of this program asks GIO before).
TEST(DesktopApplications, TheDefaultProgramOfANameWithoutTheFile)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QDir root(home.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("data/applications")) && root.mkpath(QStringLiteral("config")));
    const auto write = [&](const QString &path, const QByteArray &text) {
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("data/applications/korvanel-tabellen.desktop"),
          "[Desktop Entry]\nType=Application\nName=Tabellen\nExec=true --calc %U\n"
          "MimeType=application/vnd.ms-excel;\n");
    write(QStringLiteral("data/applications/korvanel-argvdump.desktop"),
          "[Desktop Entry]\nType=Application\nName=Argumente\nExec=" KORVANEL_ARGVDUMP " %f\nMimeType=text/csv;\n");
    write(QStringLiteral("config/mimeapps.list"),
          "[Default Applications]\napplication/vnd.ms-excel=korvanel-tabellen.desktop\n"
          "text/csv=korvanel-argvdump.desktop\n");
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", root.filePath(QStringLiteral("config")).toUtf8());

    EXPECT_EQ(kv::defaultApplicationCommand(QStringLiteral("DUMMY.xls")), (QStringList{"true", "--calc"}));
    EXPECT_EQ(kv::defaultApplicationCommand(QStringLiteral("C:\\PROJEKTE\\Bilanz.XLS")), (QStringList{"true", "--calc"}));
    EXPECT_FALSE(QFile::exists(QStringLiteral("DUMMY.xls")));
    // A name whose type nobody knows, or that has no extension: no program.
    EXPECT_TRUE(kv::defaultApplicationCommand(QStringLiteral("DUMMY.")).isEmpty());
    EXPECT_TRUE(kv::defaultApplicationCommand(QStringLiteral("plan.zqx")).isEmpty());

    kv::QtDesktopService desktop;
    EXPECT_EQ(desktop.defaultProgram(QStringLiteral("DUMMY.xls")),
              (kv::StartRequest{.program = QStringLiteral("true"), .arguments = {"--calc"}}));
    EXPECT_EQ(desktop.defaultProgram(QStringLiteral("DUMMY.")), kv::StartRequest{});

    // A document opens with its type's program, started in the document's folder.
    ASSERT_TRUE(root.mkpath(QStringLiteral("projekt/tabellen")));
    const QString document = root.filePath(QStringLiteral("projekt/tabellen/Bilanz 1.csv"));
    write(QStringLiteral("projekt/tabellen/Bilanz 1.csv"), "Fläche;Größe\n");
    ASSERT_TRUE(kv::openWithDefaultApplication(document, QFileInfo(document).absolutePath()));
    const QString output = root.filePath(QStringLiteral("projekt/tabellen/argv.out"));
    // The program is an outside process: wait for its file, bounded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(output); }, 20000));
    QFile arguments(output);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(arguments.readAll(), document.toUtf8() + '\0');
    EXPECT_FALSE(kv::openWithDefaultApplication(root.filePath(QStringLiteral("plan.zqx")), root.path()));
}
