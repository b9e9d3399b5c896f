// A profile export file from elsewhere that claims or holds more than a
// profile table can: imported with "Importieren...", it is refused with a
// box naming the file and the reason, no profile is made, nothing is written
// to the work folder, and nothing stays in the user's own temporary folder,
// where an archive is extracted.

#include "profilewindowfixture.h"

#include "../importrefusal.h"
#include "../../platform/zip/zerobomb.h"

#include <QFile>

#include <functional>
#include <optional>

namespace {

const QString kExchange = QStringLiteral("C:\\TAUSCH\\");
using importrefusal::kMiB;

struct RefusalCase
{
    const char *label;
    // Writes the file to import at a Windows-form path of the prefix.
    std::function<void(const testsupport::TempPrefix &, const QString &file)> make;
    std::optional<qint64> freeForExtraction; // none: the disk's own figure
    const char *why;
};

void PrintTo(const RefusalCase &c, std::ostream *out)
{
    *out << c.label;
}

void archive(const testsupport::TempPrefix &prefix, const QString &file, const QList<HandmadeEntry> &entries)
{
    prefix.writeFile(file, handmadeZip(entries));
}

class ProfileImportBounds : public ProfileWindowTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(ProfileImportBounds, RefusesWithTheFileAndTheReasonAndMakesNoProfile)
{
    const RefusalCase &c = GetParam();
    const QString file = kExchange + QStringLiteral("Bombe.OED");
    c.make(prefix, file);
    const importrefusal::ExtractionRoom room(c.freeForExtraction);
    ASSERT_FALSE(room.folder().isEmpty());
    ASSERT_FALSE(room.folder().startsWith(kWork, Qt::CaseInsensitive));
    importRefused(file, c.why);
    EXPECT_TRUE(importrefusal::listing(prefix, room.folder()).isEmpty()) << "nothing stays in the user's folder";
    if (c.freeForExtraction) {
        EXPECT_TRUE(room.askedThere()) << "the room is asked where the file is unpacked";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProfileImportBounds,
    ::testing::Values(
        RefusalCase{"3 GB of zeros in 3 MB",
                    [](const testsupport::TempPrefix &p, const QString &f) {
                        archive(p, f, {zeroBomb("ZANT0007.DBF", 3072 * kMiB), {"ZANT0007.FPT", "memo"}});
                    },
                    std::nullopt, "ausgepackt 3072 MB groß"},
        RefusalCase{"a size field that lies",
                    [](const testsupport::TempPrefix &p, const QString &f) {
                        archive(p, f, {zeroBomb("ZANT0007.DBF", 64 * kMiB, 4000u), {"ZANT0007.FPT", "memo"}});
                    },
                    std::nullopt, "länger als angegeben"},
        RefusalCase{"a nearly full disk",
                    [](const testsupport::TempPrefix &p, const QString &f) {
                        archive(p, f, {{"ZANT0007.DBF", QByteArray(3 * kMiB, 't')}, {"ZANT0007.FPT", "memo"}});
                    },
                    2 * kMiB, "sind aber nur 2 MB frei"},
        RefusalCase{"a table without its memo file beyond the bound",
                    [](const testsupport::TempPrefix &p, const QString &f) {
                        p.writeFile(f, "kein Archiv");
                        ASSERT_TRUE(QFile(p.host(f)).resize(257 * kMiB));
                    },
                    std::nullopt, "257 MB groß; mehr als 256 MB"},
        RefusalCase{"a table without its memo file on a nearly full disk",
                    [](const testsupport::TempPrefix &p, const QString &f) {
                        p.writeFile(f, QByteArray(3 * kMiB, 't'));
                    },
                    2 * kMiB, "sind aber nur 2 MB frei"}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::to_string(info.index); });

} // namespace
