// A designation exchange file from elsewhere that claims or holds more than a
// designation table can: imported from the key tree's context menu, it is
// refused with a box naming the file and the reason, nothing is written to
// the work folder, and nothing stays in the user's own temporary folder,
// where an archive is extracted.

#include "windowfixture.h"

#include "catalogue/window/mnuobjverw.h"

#include "frame/emptyshellmenu.h"

#include "../importrefusal.h"
#include "../../platform/zip/zerobomb.h"

#include <QAction>

#include <functional>
#include <optional>

namespace {

const QString kImport = QStringLiteral("Festsetzung importieren");
const QString kWork = QStringLiteral("C:\\ZONARA\\DBK\\");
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
protected:
    QStringList listing(const QString &folder) const { return importrefusal::listing(prefix, folder); }
};

TEST_P(ImportBounds, RefusesWithTheFileAndTheReasonAndLeavesNothing)
{
    const RefusalCase &c = GetParam();
    const QString file = kFolder + QStringLiteral("bombe.FED");
    prefix.writeFile(file, handmadeZip(c.entries()));
    const importrefusal::ExtractionRoom room(c.freeForExtraction);
    ASSERT_FALSE(room.folder().isEmpty());
    ASSERT_FALSE(room.folder().startsWith(kWork, Qt::CaseInsensitive));
    run([&](MYSHELLWINDOW &shell) {
        shell.shellMenu()->itemAction(7723)->trigger();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        const QStringList keys = storedKeys();
        const QStringList work = listing(kWork);
        const qsizetype shown = ui.messages().size();
        ui.answerFiles({file});
        ui.answerMessage(kv::MessageAnswer::Ok);
        window->findChild<MNUOBJVERW *>()->itemAction(20036)->trigger();

        ASSERT_EQ(ui.messages().size(), shown + 1);
        importrefusal::expectRefusal(ui.messages().last(), kImport, window, file, c.why);
        EXPECT_EQ(storedKeys(), keys);
        EXPECT_EQ(listing(kWork), work) << "nothing in the shared work folder";
    });
    EXPECT_TRUE(listing(room.folder()).isEmpty()) << "nothing stays in the user's folder";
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
