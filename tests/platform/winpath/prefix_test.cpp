#include "platform/winpath/prefix.h"
#include "platform/winpath/winpath.h"

#include "tempprefix.h"

#include <QFileInfo>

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
