/*
 * Starts a small helper through the desktop service and reads back the arguments it wrote. The
 * tests check that startProgram passes each argument whole, empty ones and shell signs included.
 * They also check that it starts in the given working folder or else the current one. Failed
 * starts, document opens and URLs must return false. The helper is copied onto drive C: of a
 * temporary prefix, so it is reached by a Windows-form path.
 */
#include "tempprefix.h"

#include "platform/ui/qtdesktopservice.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

namespace {

// Puts the argument-dumping helper on drive C: as a program of the installation.
QString installHelper(const testsupport::TempPrefix &prefix)
{
    // The macro names the built helper; the copy goes to the prefix's host folder for
    // C:\ZONARA\PRG, and callers get only its Windows name.
    const QString target = prefix.host(QStringLiteral("C:\\ZONARA\\PRG\\ARGVDUMP"));
    EXPECT_TRUE(QFile::copy(QStringLiteral(KORVANEL_ARGVDUMP), target));
    return QStringLiteral("C:\\ZONARA\\PRG\\ARGVDUMP");
}

QStringList readArguments(const QString &hostFile)
{
    QFile file(hostFile);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<unreadable>")};
    QList<QByteArray> parts = file.readAll().split('\0');
    // The helper ends every argument with a zero byte, so "a\0\0b\0" splits into a, "", b, "";
    // dropping only the last part keeps the empty middle argument.
    parts.removeLast(); // after the last terminator
    QStringList arguments;
    for (const QByteArray &part : parts)
        arguments << QString::fromUtf8(part);
    return arguments;
}

} // namespace

TEST(QtDesktop, StartPassesEachArgumentWholeAndStartsInTheWorkingFolder)
{
    testsupport::TempPrefix prefix;
    const QString program = installHelper(prefix);
    const QStringList arguments{QStringLiteral("C:\\Pfad mit Leerzeichen\\Plan 1.dwg"),
                                QStringLiteral("\"zitiert\" und; echo gekapert > x"),
                                QString(),
                                QStringLiteral("$HOME `id` *"),
                                QStringLiteral("Größe")};
    kv::QtDesktopService desktop;
    ASSERT_TRUE(desktop.startProgram(
        {.program = program, .arguments = arguments, .workingFolder = QStringLiteral("c:\\zonara\\usr")}));

    // The helper is an outside process: wait for its file, bounded.
    const QString output = prefix.host(QStringLiteral("C:\\ZONARA\\USR\\argv.out"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(output); }, 20000));
    EXPECT_EQ(readArguments(output), arguments);
}

TEST(QtDesktop, WithoutAWorkingFolderTheProgramStartsInTheCurrentFolder)
{
    testsupport::TempPrefix prefix;
    const QString program = installHelper(prefix);
    kv::QtDesktopService desktop;
    ASSERT_TRUE(desktop.startProgram({.program = program, .arguments = {QStringLiteral("DDE")}}));

    // No working folder is given, so the output is expected in C:\ZONARA\DBK, the current folder
    // the prefix sets up.
    const QString output = prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\argv.out"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(output); }, 20000));
    EXPECT_EQ(readArguments(output), QStringList{QStringLiteral("DDE")});
}

TEST(QtDesktop, FailuresAreReportedWithoutStartingAnything)
{
    testsupport::TempPrefix prefix;
    const QString helper = installHelper(prefix);
    struct Case { const char *name; kv::StartRequest request; };
    const Case starts[] = {
        {"program missing", {.program = QStringLiteral("C:\\ZONARA\\PRG\\FEHLT.EXE")}},
        {"drive not mapped", {.program = QStringLiteral("Q:\\WINDOWS\\WINHLP32.EXE")}},
        {"bare name not on the search path", {.program = QStringLiteral("korvanel-gibt-es-nicht")}},
        {"working folder missing", {.program = helper, .workingFolder = QStringLiteral("C:\\GIBT\\ES\\NICHT")}},
        {"working folder on an unmapped drive", {.program = helper, .workingFolder = QStringLiteral("Q:\\")}},
    };
    kv::QtDesktopService desktop;
    for (const Case &c : starts)
        EXPECT_FALSE(desktop.startProgram(c.request)) << c.name;

    EXPECT_FALSE(desktop.openDocument(QStringLiteral("C:\\ZONARA\\SYS\\BAUGB.CHM"))) << "missing document";
    EXPECT_FALSE(desktop.openDocument(QStringLiteral("Q:\\HILFE.CHM"))) << "unmapped drive";
    EXPECT_FALSE(desktop.openUrl(QUrl(QStringLiteral("http://[zerbrochen")))) << "invalid address";
}
