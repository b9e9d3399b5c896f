// A designation exchange file from elsewhere that claims or holds more than a
// designation table can: imported from the key tree's context menu, it is
// refused with a box naming the file and the reason, nothing is written to
// the work folder, and nothing stays in the user's own temporary folder,
// where an archive is extracted.

#include "windowfixture.h"

#include "../importrefusal.h"
#include "../../platform/zip/zerobomb.h"

#include <functional>
#include <optional>

namespace {

const QString kFolder = QStringLiteral("C:\\IMPORT\\");
using importrefusal::kMiB;

struct RefusalCase
{
    const char *label;
    std::function<QList<HandmadeEntry>()> entries;
    std::optional<qint64> freeForExtraction; // none: the disk's own figure
    const char *why;
};

void PrintTo(const RefusalCase &c, std::ostream *out)
{
    *out << c.label;
}

class ImportBounds : public ObjectWindowTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(ImportBounds, RefusesWithTheFileAndTheReasonAndLeavesNothing)
{
    const RefusalCase &c = GetParam();
    const QString file = kFolder + QStringLiteral("bombe.FED");
    prefix.writeFile(file, handmadeZip(c.entries()));
    const importrefusal::ExtractionRoom room(c.freeForExtraction);
    ASSERT_FALSE(room.folder().isEmpty());
    ASSERT_FALSE(room.folder().startsWith(QStringLiteral("C:\\ZONARA\\DBK\\"), Qt::CaseInsensitive));
    importRefused(file, c.why);
    EXPECT_TRUE(importrefusal::listing(prefix, room.folder()).isEmpty()) << "nothing stays in the user's folder";
    if (c.freeForExtraction) {
        EXPECT_TRUE(room.askedThere()) << "the room is asked where the archive is extracted";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Archives, ImportBounds,
    ::testing::Values(
        RefusalCase{"3 GB of zeros in 3 MB",
                    [] { return QList<HandmadeEntry>{zeroBomb("bombe.DBF", 3072 * kMiB), {"bombe.FPT", "memo"}}; },
                    std::nullopt, "ausgepackt 3072 MB groß"},
        RefusalCase{"a size field that lies",
                    [] { return QList<HandmadeEntry>{{"bombe.FPT", "memo"}, zeroBomb("bombe.DBF", 64 * kMiB, 4000u)}; },
                    std::nullopt, "länger als angegeben"},
        RefusalCase{"a nearly full disk",
                    [] {
                        return QList<HandmadeEntry>{{"bombe.DBF", QByteArray(3 * kMiB, 't')}, {"bombe.FPT", "memo"}};
                    },
                    2 * kMiB, "sind aber nur 2 MB frei"}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::to_string(info.index); });

} // namespace
