// A designation exchange file from elsewhere that the import refuses for what
// it holds: imported from the key tree's context menu, each shows the box
// naming the file and the reason in German; no designation is made, nothing
// is written to the work folder, and nothing stays in the user's own
// temporary folder, where an archive is extracted.

#include "windowfixture.h"

#include "catalogue/window/mnuobjverw.h"

#include "frame/emptyshellmenu.h"

#include "../importrefusal.h"

#include <QAction>

namespace {

const QString kImport = QStringLiteral("Festsetzung importieren");
const QString kWork = QStringLiteral("C:\\ZONARA\\DBK\\");

class DesignationImportRefusals : public ObjectWindowTest,
                                  public ::testing::WithParamInterface<importrefusal::RefusedArchive>
{
protected:
    QStringList listing(const QString &folder) const { return importrefusal::listing(prefix, folder); }
};

TEST_P(DesignationImportRefusals, ShowTheFileAndTheReasonAndImportNothing)
{
    const importrefusal::RefusedArchive &archive = GetParam();
    const QString file = QStringLiteral("C:\\IMPORT\\fremd.FED");
    prefix.writeFile(file, archive.bytes());
    const importrefusal::ExtractionRoom room(std::nullopt);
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
        importrefusal::expectRefusal(ui.messages().last(), kImport, window, file, archive.designationWhy);
        EXPECT_EQ(storedKeys(), keys);
        EXPECT_EQ(listing(kWork), work) << "nothing in the shared work folder";
    });
    EXPECT_TRUE(listing(room.folder()).isEmpty()) << "nothing stays in the user's folder";
}

INSTANTIATE_TEST_SUITE_P(Archives, DesignationImportRefusals, ::testing::ValuesIn(importrefusal::refusedArchives()),
                         [](const ::testing::TestParamInfo<importrefusal::RefusedArchive> &info) {
                             return std::to_string(info.index);
                         });

} // namespace
