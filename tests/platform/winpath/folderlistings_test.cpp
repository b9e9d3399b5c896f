// The look-ups of a batch of stored paths through folder listings read once:
// for every case form a stored path and the folders on disk may take, the
// same host path and the same verdict as the environment's own look-up.

#include "platform/error/error.h"
#include "platform/winpath/folderlistings.h"
#include "platform/winpath/winpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FolderListingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env.reset();
        env.mapDrive(u'C', c.path());
        env.setCurrentDrive(u'C');
    }
    void TearDown() override { env.reset(); }

    void makeFolder(const QString &relative) const { ASSERT_TRUE(QDir(c.path()).mkpath(relative)); }

    void makeFile(const QString &relative) const
    {
        QFile file(c.path() + u'/' + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The environment's answers and the listings' for one path, side by side.
    void expectSameAnswers(winpath::FolderListings &listings, const QString &path) const
    {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(listings.tryResolve(path), env.tryResolve(path));
        EXPECT_EQ(listings.isDir(path), env.isDir(path));
    }

    QTemporaryDir c;
    winpath::Environment &env = winpath::Environment::instance();
};

// The register holds one spelling, the disk another: every pairing of the
// two resolves to the same folder or file, or to the same "not there".
TEST_F(FolderListingsTest, EveryCaseFormResolvesAsTheEnvironmentResolvesIt)
{
    struct Case
    {
        const char *onDisk;          // folders (ending in "/") and files made below drive C:, "|" between
        const char *stored;          // the path the register holds
        const char *expectedOnDisk;  // what it resolves to below drive C:; null: as the environment says
    };
    const Case cases[] = {
        {"Projekte/Hafen/DWG/", "C:\\Projekte\\Hafen\\DWG\\", "Projekte/Hafen/DWG"},
        {"projekte/hafen/dwg/", "C:\\PROJEKTE\\HAFEN\\DWG\\", "projekte/hafen/dwg"},
        {"PROJEKTE/HAFEN/DWG/", "c:\\projekte\\hafen\\dwg", "PROJEKTE/HAFEN/DWG"},
        {"Projekte/Hafen Süd/Dwg/", "C:\\PROJEKTE\\HAFEN SüD\\DWG\\", "Projekte/Hafen Süd/Dwg"},
        {"Projekte/ÄRMEL/dwg/", "C:\\projekte\\ärmel\\DWG\\", "Projekte/ÄRMEL/dwg"},
        // ß has no capital of its own: "STRASSE" is another name.
        {"Projekte/Straße/DWG/", "C:\\PROJEKTE\\STRASSE\\DWG\\", "Projekte/STRASSE/DWG"},
        {"Projekte/Straße/DWG/", "C:\\PROJEKTE\\STRAßE\\DWG\\", "Projekte/Straße/DWG"},
        // Two folders that differ in case only: the exact spelling wins, else the first by name.
        {"Projekte/Alt/DWG/|Projekte/ALT/DWG/", "C:\\Projekte\\ALT\\DWG\\", "Projekte/ALT/DWG"},
        {"Projekte/Alt/DWG/|Projekte/ALT/DWG/", "C:\\Projekte\\Alt\\DWG\\", "Projekte/Alt/DWG"},
        {"Projekte/Alt/DWG/|Projekte/ALT/DWG/", "C:\\Projekte\\alt\\DWG\\", nullptr}, // the order of the disk's listing
        // Missing parts keep the stored spelling below the last part found.
        {"Projekte/Hafen/", "C:\\PROJEKTE\\HAFEN\\DWG\\", "Projekte/Hafen/DWG"},
        {"Projekte/", "C:\\PROJEKTE\\Fehlt\\DWG\\", "Projekte/Fehlt/DWG"},
        {"", "C:\\Projekte\\Hafen\\DWG\\", "Projekte/Hafen/DWG"},
        // A file where a folder is stored is there, but no folder.
        {"Projekte/Hafen/dwg", "C:\\PROJEKTE\\HAFEN\\DWG\\", "Projekte/Hafen/dwg"},
        // "." and ".." of the stored path, and a file below a folder.
        {"Projekte/Hafen/DWG/plan.dwg", "C:\\projekte\\.\\x\\..\\HAFEN\\dwg\\PLAN.DWG", "Projekte/Hafen/DWG/plan.dwg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.onDisk) + " <- " + c.stored);
        SetUp();
        QDir(this->c.path()).removeRecursively();
        QDir().mkpath(this->c.path());
        for (const QString &entry : QString::fromUtf8(c.onDisk).split(u'|', Qt::SkipEmptyParts)) {
            if (entry.endsWith(u'/'))
                makeFolder(entry);
            else {
                makeFolder(entry.section(u'/', 0, -2));
                makeFile(entry);
            }
        }
        const QString stored = QString::fromUtf8(c.stored);
        winpath::FolderListings listings;
        if (c.expectedOnDisk)
            EXPECT_EQ(listings.resolve(stored), this->c.path() + u'/' + QString::fromUtf8(c.expectedOnDisk));
        expectSameAnswers(listings, stored);
        // Asked again through the same listings, and through fresh ones.
        expectSameAnswers(listings, stored);
        winpath::FolderListings fresh;
        expectSameAnswers(fresh, stored);
    }
}

// A link whose target is gone is listed, yet not there in its own spelling:
// beside a folder of the same name in another case, the answers stay the
// environment's.
TEST_F(FolderListingsTest, ABrokenLinkIsFoundAsTheEnvironmentFindsIt)
{
    makeFolder(QStringLiteral("Projekte/FOO"));
    ASSERT_TRUE(QFile::link(c.path() + QStringLiteral("/nirgends"), c.path() + QStringLiteral("/Projekte/foo")));
    ASSERT_TRUE(QFile::link(c.path() + QStringLiteral("/nirgends"), c.path() + QStringLiteral("/Projekte/bar")));
    for (const char *stored : {"C:\\Projekte\\foo\\", "C:\\Projekte\\FOO\\", "C:\\Projekte\\Foo\\",
                               "C:\\Projekte\\bar\\", "C:\\Projekte\\BAR"}) {
        winpath::FolderListings listings;
        expectSameAnswers(listings, QString::fromUtf8(stored));
    }
}

// A drive without mapping is no folder, as for the environment.
TEST_F(FolderListingsTest, AnUnmappedDriveIsAnError)
{
    winpath::FolderListings listings;
    EXPECT_THROW(listings.resolve(QStringLiteral("Q:\\Projekte\\")), kv::Error);
    EXPECT_EQ(listings.tryResolve(QStringLiteral("Q:\\Projekte\\")), std::nullopt);
    EXPECT_FALSE(listings.isDir(QStringLiteral("Q:\\Projekte\\")));
}

// Many projects in one folder: the folder is listed once for all of them,
// however they are spelled, not once per project.
TEST_F(FolderListingsTest, AFolderIsListedOncePerBatch)
{
    for (int i = 0; i < 50; ++i)
        makeFolder(QStringLiteral("projekte/projekt %1/dwg").arg(i));
    winpath::FolderListings listings;
    for (int i = 0; i < 50; ++i) {
        const QString stored = QStringLiteral("C:\\PROJEKTE\\PROJEKT %1\\DWG\\").arg(i);
        ASSERT_TRUE(listings.isDir(stored)) << i;
        EXPECT_EQ(listings.resolve(stored), env.resolve(stored));
    }
    // The root, "projekte" and each project's folder: 1 + 1 + 50.
    EXPECT_EQ(listings.listingsRead(), 52);
}

// A folder that changes within the batch is listed again; what was made since
// its listing in the stored spelling is found without it.
TEST_F(FolderListingsTest, AFolderThatChangesIsListedAgain)
{
    makeFolder(QStringLiteral("Projekte/Hafen"));
    winpath::FolderListings listings;
    EXPECT_FALSE(listings.isDir(QStringLiteral("C:\\PROJEKTE\\ALTSTADT\\")));
    const int read = listings.listingsRead();

    makeFolder(QStringLiteral("Projekte/ALTSTADT"));
    EXPECT_TRUE(listings.isDir(QStringLiteral("C:\\PROJEKTE\\ALTSTADT\\")));

    makeFolder(QStringLiteral("Projekte/neubau"));
    // The folder's time may not have moved on in so short a while: asked in
    // its own spelling, the new folder is found either way.
    EXPECT_TRUE(listings.isDir(QStringLiteral("C:\\Projekte\\neubau\\")));
    ASSERT_TRUE(QDir(c.path()).rmdir(QStringLiteral("Projekte/Hafen")));
    EXPECT_FALSE(listings.isDir(QStringLiteral("C:\\PROJEKTE\\HAFEN\\")));
    EXPECT_GE(listings.listingsRead(), read);
}

} // namespace
