// An archive from elsewhere may claim, or hold, far more than it is: a ZIP
// bomb of 3 GB in 3 MB, a size field that lies, an entry packed beyond belief,
// or more than the disk has free. Each is refused before anything of it is
// written, and nothing is left behind.

#include "zerobomb.h"
#include "zipfixture.h"

#include "platform/winpath/freespace.h"
#include "platform/zip/zipfolder.h"
#include "platform/zip/zipreader.h"

#include <functional>
#include <optional>

namespace {

using kv::ZipBounds;
using kv::ZipFailure;
using kv::ZipReader;

constexpr qint64 kMiB = qint64(1) << 20;

struct BoundsCase
{
    const char *label;
    std::function<QList<HandmadeEntry>()> entries;
    std::optional<qint64> free; // the free space where it goes; none: as the disk has it
    ZipFailure failure;
    const char *why;
};

void PrintTo(const BoundsCase &c, std::ostream *out)
{
    *out << c.label;
}

class ZipBoundsTest : public ZipTest, public ::testing::WithParamInterface<BoundsCase>
{
};

TEST_P(ZipBoundsTest, AreHeldBeforeAnythingIsWritten)
{
    const BoundsCase &c = GetParam();
    const QList<HandmadeEntry> entries = c.entries();
    const QString archive = put(QStringLiteral("ZANT0007.OED"), handmadeZip(entries));
    QStringList asked;
    const winpath::FreeSpaceScope space([&](const QString &path) -> std::optional<qint64> {
        asked.append(path);
        return c.free;
    });

    ZipReader reader(archive);
    ASSERT_TRUE(reader.isReadable()) << qPrintable(reader.error());
    QStringList names;
    for (const HandmadeEntry &entry : entries)
        names.append(QString::fromLatin1(entry.name));
    const std::unique_ptr<kv::ZipFolder> folder = reader.extract(names, kFolder);
    EXPECT_EQ(reader.failure(), c.failure);
    if (c.failure == ZipFailure::None) {
        ASSERT_TRUE(folder) << qPrintable(reader.error());
        EXPECT_EQ(bytesOf(folder->filePath(names.first())), entries.first().data);
    } else {
        EXPECT_FALSE(folder);
        EXPECT_TRUE(reader.error().contains(archive)) << qPrintable(reader.error());
        EXPECT_TRUE(reader.error().contains(QString::fromUtf8(c.why))) << qPrintable(reader.error());
        EXPECT_EQ(folderListing(), QStringList{"ZANT0007.OED"}) << "nothing is left behind";
    }
    if (c.free)
        EXPECT_EQ(asked, QStringList{kFolder}) << "the room where it is extracted";
}

INSTANTIATE_TEST_SUITE_P(
    Archives, ZipBoundsTest,
    ::testing::Values(
        BoundsCase{"a table and its memo file",
                   [] {
                       return QList<HandmadeEntry>{{"ZANT0007.DBF", QByteArray("01110 Wohngebiet ").repeated(400)},
                                                   {"ZANT0007.FPT", "memo"}};
                   },
                   std::nullopt, ZipFailure::None, ""},
        BoundsCase{"3 GB of zeros in 3 MB",
                   [] { return QList<HandmadeEntry>{zeroBomb("ZANT0007.DBF", 3072 * kMiB), {"ZANT0007.FPT", "memo"}}; },
                   std::nullopt, ZipFailure::Bounds, "ausgepackt 3072 MB groß; mehr als 256 MB"},
        BoundsCase{"one byte beyond the bound of an entry",
                   [] { return QList<HandmadeEntry>{{"ZANT0007.FPT", "memo"}, zeroBomb("ZANT0007.DBF", 256 * kMiB + 1)}; },
                   std::nullopt, ZipFailure::Bounds, "ZANT0007.DBF im Archiv"},
        BoundsCase{"packed beyond belief below the bound",
                   [] { return QList<HandmadeEntry>{zeroBomb("ZANT0007.DBF", 100 * kMiB), {"ZANT0007.FPT", "memo"}}; },
                   std::nullopt, ZipFailure::Bounds, "fach gepackt"},
        BoundsCase{"a size field that lies",
                   [] {
                       return QList<HandmadeEntry>{zeroBomb("ZANT0007.DBF", 64 * kMiB, 1000u),
                                                   {"ZANT0007.FPT", "memo"}};
                   },
                   std::nullopt, ZipFailure::Bounds, "länger als angegeben"},
        BoundsCase{"a nearly full disk",
                   [] {
                       return QList<HandmadeEntry>{{"ZANT0007.DBF", QByteArray(600, 't')},
                                                   {"ZANT0007.FPT", QByteArray(400, 'm')}};
                   },
                   999, ZipFailure::Bounds, "1 MB, im Ordner C:\\TAUSCH\\ sind aber nur 0 MB frei"},
        BoundsCase{"a disk with just the room",
                   [] {
                       return QList<HandmadeEntry>{{"ZANT0007.DBF", QByteArray(600, 't')},
                                                   {"ZANT0007.FPT", QByteArray(400, 'm')}};
                   },
                   1000, ZipFailure::None, ""}),
    [](const ::testing::TestParamInfo<BoundsCase> &info) { return std::to_string(info.index); });

TEST_F(ZipTest, TheBoundsTogetherAndTheRatioAreTheCallersToSet)
{
    put(QStringLiteral("zwei.zip"), handmadeZip({zeroBomb("a.DBF", 3 * kMiB), zeroBomb("a.FPT", 3 * kMiB)}));
    ZipReader reader(kFolder + QStringLiteral("zwei.zip"));
    ASSERT_TRUE(reader.isReadable());
    const QStringList both{QStringLiteral("a.DBF"), QStringLiteral("a.FPT")};

    const ZipBounds together{.entryBytes = 4 * kMiB, .archiveBytes = 5 * kMiB, .packingRatio = 1 << 20,
                             .ratioFromBytes = 0};
    EXPECT_FALSE(reader.extract(both, kFolder, together));
    EXPECT_EQ(reader.failure(), ZipFailure::Bounds);
    EXPECT_TRUE(reader.error().contains(QStringLiteral("6 MB groß; mehr als 5 MB"))) << qPrintable(reader.error());

    const ZipBounds dense{.entryBytes = 4 * kMiB, .archiveBytes = 8 * kMiB, .packingRatio = 100,
                          .ratioFromBytes = 0};
    EXPECT_FALSE(reader.extract({QStringLiteral("a.DBF")}, kFolder, dense));
    EXPECT_TRUE(reader.error().contains(QStringLiteral("fach gepackt"))) << qPrintable(reader.error());

    const ZipBounds loose{.entryBytes = 4 * kMiB, .archiveBytes = 8 * kMiB, .packingRatio = 1 << 20,
                          .ratioFromBytes = 0};
    const std::unique_ptr<kv::ZipFolder> folder = reader.extract(both, kFolder, loose);
    ASSERT_TRUE(folder) << qPrintable(reader.error());
    EXPECT_EQ(reader.failure(), ZipFailure::None);
    EXPECT_EQ(bytesOf(folder->filePath(QStringLiteral("a.FPT"))), QByteArray(3 * kMiB, '\0'));
}

} // namespace
