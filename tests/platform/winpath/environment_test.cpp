/*
 * Tests winpath::Environment, a process-wide singleton that maps Windows drive letters to host
 * folders and translates Windows paths to host paths and back. The fixture maps C: and D: to two
 * temporary folders holding a small tree with files of known sizes. It resets the singleton before
 * and after each test so that no mapping or current folder carries over. The tests cover
 * case-insensitive resolution, per-drive current folders, '..' held at the drive root, unmapped
 * drives, listing by mask, and reverse mapping with nested drives.
 */
#include "platform/error/error.h"
#include "platform/winpath/winpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class EnvironmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The instance is shared by every test, so it is reset before any drive is mapped.
        env.reset();
        QDir root(c.path());
        root.mkpath(QStringLiteral("Zonara/Dbk"));
        root.mkpath(QStringLiteral("Zonara/SYS"));
        // Each file gets a different size so listing results can be told apart. Alt.DWG has 4
        // bytes.
        touch(c.path() + QStringLiteral("/Zonara/Dbk/Projekte.dbf"), 10);
        touch(c.path() + QStringLiteral("/Zonara/Dbk/plan.dwg"), 3);
        touch(c.path() + QStringLiteral("/Zonara/Dbk/Alt.DWG"), 4);
        touch(c.path() + QStringLiteral("/Zonara/Dbk/notes.txt"), 5);
        QDir(d.path()).mkpath(QStringLiteral("Daten"));
        env.mapDrive(u'C', c.path());
        env.mapDrive(u'D', d.path());
        env.setCurrentDrive(u'C');
    }
    void TearDown() override { env.reset(); }

    // An ASSERT failure inside this void helper ends only the helper, not the test that called it.
    static void touch(const QString &path, int size)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
    }

    QTemporaryDir c, d;
    winpath::Environment &env = winpath::Environment::instance();
};

TEST_F(EnvironmentTest, ResolvesEachComponentWithoutCase)
{
    // Each component is matched regardless of case and replaced by the host's spelling:
    // ZONARA\DBK\PROJEKTE.DBF gives Zonara/Dbk/Projekte.dbf.
    EXPECT_EQ(env.resolve(QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.DBF")), c.path() + QStringLiteral("/Zonara/Dbk/Projekte.dbf"));
    EXPECT_EQ(env.resolve(QStringLiteral("c:\\zonara\\sys")), c.path() + QStringLiteral("/Zonara/SYS"));
    // A file that does not exist yet keeps the caller's spelling below the last found folder.
    EXPECT_EQ(env.resolve(QStringLiteral("C:\\ZONARA\\DBK\\NEU\\X.DBF")), c.path() + QStringLiteral("/Zonara/Dbk/NEU/X.DBF"));
}

TEST_F(EnvironmentTest, RelativePathsFollowTheCurrentFolderPerDrive)
{
    ASSERT_TRUE(env.setCurrentDir(QStringLiteral("C:\\zonara\\dbk")));
    // currentDir gives the host's spelling of each folder and ends with a backslash.
    EXPECT_EQ(env.currentDir(), QStringLiteral("C:\\Zonara\\Dbk\\"));
    EXPECT_EQ(env.absolute(QStringLiteral("PROJEKTE.DBF")), QStringLiteral("C:\\Zonara\\Dbk\\PROJEKTE.DBF"));
    EXPECT_EQ(env.absolute(QStringLiteral("..\\SYS\\VERSION.DAT")), QStringLiteral("C:\\Zonara\\SYS\\VERSION.DAT"));
    // A leading backslash starts from the root of the current drive, not from its current folder.
    EXPECT_EQ(env.absolute(QStringLiteral("\\TMP")), QStringLiteral("C:\\TMP"));

    ASSERT_TRUE(env.setCurrentDir(QStringLiteral("D:\\Daten")));
    EXPECT_EQ(env.currentDrive(), QChar(u'D'));
    EXPECT_EQ(env.absolute(QStringLiteral("x.txt")), QStringLiteral("D:\\Daten\\x.txt"));
    // Drive C: keeps its own current folder.
    EXPECT_EQ(env.absolute(QStringLiteral("C:PROJEKTE.DBF")), QStringLiteral("C:\\Zonara\\Dbk\\PROJEKTE.DBF"));
    ASSERT_TRUE(env.setCurrentDrive(u'c'));
    EXPECT_EQ(env.currentDir(), QStringLiteral("C:\\Zonara\\Dbk\\"));

    EXPECT_FALSE(env.setCurrentDir(QStringLiteral("C:\\GIBTESNICHT")));
    EXPECT_FALSE(env.setCurrentDrive(u'Q'));
    // A drive whose folder is gone is not ready.
    env.mapDrive(u'E', c.path() + QStringLiteral("/fehlt"));
    EXPECT_FALSE(env.setCurrentDrive(u'E'));
    EXPECT_EQ(env.currentDrive(), QChar(u'C'));
}

TEST_F(EnvironmentTest, DotDotBeyondTheRootStaysOnTheDrive)
{
    ASSERT_TRUE(env.setCurrentDir(QStringLiteral("C:\\Zonara\\Dbk")));
    // Four '..' from C:\Zonara\Dbk climb two levels past the root. The extra levels are dropped,
    // so the result stays inside the folder of drive C.
    const QString host = env.resolve(QStringLiteral("..\\..\\..\\..\\etc\\passwd"));
    EXPECT_EQ(host, c.path() + QStringLiteral("/etc/passwd"));
    EXPECT_TRUE(host.startsWith(c.path()));
}

TEST_F(EnvironmentTest, UnmappedDriveIsAnError)
{
    EXPECT_THROW(env.resolve(QStringLiteral("Q:\\X.DBF")), kv::Error);
    // For the same unmapped drive, resolve throws while exists just returns false.
    EXPECT_FALSE(env.exists(QStringLiteral("Q:\\X.DBF")));
}

TEST_F(EnvironmentTest, ListsByMaskSortedByName)
{
    const QList<winpath::DirEntry> dwg = env.list(QStringLiteral("C:\\ZONARA\\DBK\\*.DWG"));
    ASSERT_EQ(dwg.size(), 2);
    EXPECT_EQ(dwg[0].name, QStringLiteral("Alt.DWG"));
    EXPECT_EQ(dwg[0].size, 4);
    EXPECT_EQ(dwg[1].name, QStringLiteral("plan.dwg"));
    EXPECT_TRUE(dwg[0].date.isValid());
    EXPECT_EQ(dwg[0].attributes, QStringLiteral("A"));

    // *.* matches all four files, including notes.txt.
    EXPECT_EQ(env.list(QStringLiteral("C:\\ZONARA\\DBK\\*.*")).size(), 4);
    EXPECT_TRUE(env.list(QStringLiteral("C:\\ZONARA\\DBK\\*.XYZ")).isEmpty());
    EXPECT_TRUE(env.list(QStringLiteral("C:\\NIRGENDS\\*.*")).isEmpty());
    // Listing on an unmapped drive gives an empty list instead of throwing.
    EXPECT_TRUE(env.list(QStringLiteral("Q:\\*.*")).isEmpty());
}

TEST_F(EnvironmentTest, HostPathBackToWindowsForm)
{
    EXPECT_EQ(env.toWindows(c.path() + QStringLiteral("/Zonara/Dbk/plan.dwg")), QStringLiteral("C:\\Zonara\\Dbk\\plan.dwg"));
    // A host path outside every mapped folder has no Windows form and gives an empty string.
    EXPECT_EQ(env.toWindows(QStringLiteral("/etc/passwd")), QString());
}

// The home drive holds the prefix, and so the drive C: inside it: a host path
// is named by the innermost drive that holds it, whatever the order of mapping.
TEST_F(EnvironmentTest, NestedDrivesNameAPathByTheInnermostDrive)
{
    const QString outer = QDir(c.path()).absoluteFilePath(QStringLiteral(".."));
    // H sorts after C and B before it, so neither letter order nor mapping order can decide which
    // drive names a path.
    for (const QChar home : {QChar(u'H'), QChar(u'B')}) {
        env.mapDrive(home, outer);
        const struct
        {
            QString host;
            QString windows;
        } cases[] = {
            {c.path() + QStringLiteral("/Zonara/Dbk/plan.dwg"), QStringLiteral("C:\\Zonara\\Dbk\\plan.dwg")},
            {c.path(), QStringLiteral("C:\\")},
            {d.path() + QStringLiteral("/Daten"), QStringLiteral("D:\\Daten")},
            {outer, QString(home) + QStringLiteral(":\\")},
            {outer + QStringLiteral("/anderswo.txt"), QString(home) + QStringLiteral(":\\anderswo.txt")},
        };
        for (const auto &x : cases)
            EXPECT_EQ(env.toWindows(x.host), x.windows) << qPrintable(x.host);
        // Reset and rerun SetUp to drop the home drive before trying the next letter.
        env.reset();
        SetUp();
    }
}

} // namespace
