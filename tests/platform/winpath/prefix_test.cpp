#include "platform/winpath/prefix.h"
#include "platform/winpath/winpath.h"

#include "tempprefix.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <gtest/gtest.h>

TEST(Prefix, NewPrefixHasTheWorkFolderSkeleton)
{
    testsupport::TempPrefix prefix;
    const winpath::Environment &env = winpath::Environment::instance();
    for (const char *folder : {"DBK", "SYS", "PRG", "GFK", "USR", "MNU", "DGM", "HLP"})
        EXPECT_TRUE(env.isDir(QStringLiteral("C:\\ZONARA\\") + QLatin1String(folder))) << folder;
    EXPECT_TRUE(env.isFile(QStringLiteral("C:\\ZONARA\\DBK\\ZONARA.INI")));
    EXPECT_FALSE(env.exists(QStringLiteral("C:\\ZONARA\\SYS\\.keep")));
    EXPECT_EQ(env.currentDir(), QStringLiteral("C:\\ZONARA\\DBK\\"));
    EXPECT_EQ(kv::Prefix::driveC(), prefix.path() + QStringLiteral("/drive_c"));
}

TEST(Prefix, ExistingPrefixIsLeftAsItIs)
{
    testsupport::TempPrefix prefix;
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI"), "[System]\r\nLogging=1\r\n");
    ASSERT_TRUE(kv::Prefix::ensure());
    QFile ini(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), QByteArray("[System]\r\nLogging=1\r\n"));
}

// The user's home folder gets a drive letter of its own, H: unless
// KORVANEL_HOME_DRIVE names another; set empty, or to no letter from D to Z,
// there is none, and C: stays the prefix's.
TEST(Prefix, TheHomeFolderGetsTheHomeDrive)
{
    const QByteArray before = qgetenv("KORVANEL_HOME_DRIVE");
    const bool wasSet = qEnvironmentVariableIsSet("KORVANEL_HOME_DRIVE");
    const auto restore = qScopeGuard([&] {
        if (wasSet)
            qputenv("KORVANEL_HOME_DRIVE", before);
        else
            qunsetenv("KORVANEL_HOME_DRIVE");
    });
    const struct
    {
        const char *setting; // null: not set
        QChar drive;         // null: none
    } cases[] = {
        {nullptr, u'H'}, {"E", u'E'}, {" z ", u'Z'}, {"", QChar()}, {"C", QChar()}, {"A", QChar()},
        {"HH", QChar()}, {"1", QChar()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(not set)");
        if (c.setting)
            qputenv("KORVANEL_HOME_DRIVE", c.setting);
        else
            qunsetenv("KORVANEL_HOME_DRIVE");
        testsupport::TempPrefix prefix;
        winpath::Environment &env = winpath::Environment::instance();
        EXPECT_EQ(kv::Prefix::homeDrive(), c.drive);
        env.reset();
        ASSERT_TRUE(kv::Prefix::ensure());
        QStringList mapped;
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
            if (!env.hostFolderOf(QChar(letter)).isEmpty())
                mapped << QString(QChar(letter));
        }
        EXPECT_EQ(mapped, c.drive.isNull() ? QStringList{"C"} : (QStringList{"C", QString(c.drive)}));
        EXPECT_EQ(env.hostFolderOf(u'C'), kv::Prefix::driveC());
        if (!c.drive.isNull())
            EXPECT_EQ(env.hostFolderOf(c.drive), QDir::cleanPath(QDir::homePath()));
        EXPECT_EQ(env.currentDir(), QStringLiteral("C:\\ZONARA\\DBK\\"));
    }
}
