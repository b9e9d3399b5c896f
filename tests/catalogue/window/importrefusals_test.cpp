// A designation exchange file from elsewhere that the import refuses for what
// it holds: imported from the key tree's context menu, each shows the box
// naming the file and the reason in German; no designation is made, nothing
// is written to the work folder, and nothing stays in the user's own
// temporary folder, where an archive is extracted.

#include "windowfixture.h"

#include "../importrefusal.h"

namespace {

class DesignationImportRefusals : public ObjectWindowTest,
                                  public ::testing::WithParamInterface<importrefusal::RefusedArchive>
{
};

TEST_P(DesignationImportRefusals, ShowTheFileAndTheReasonAndImportNothing)
{
    const importrefusal::RefusedArchive &archive = GetParam();
    const QString file = QStringLiteral("C:\\IMPORT\\fremd.FED");
    prefix.writeFile(file, archive.bytes());
    const importrefusal::ExtractionRoom room(std::nullopt);
    importRefused(file, archive.designationWhy);
    EXPECT_TRUE(importrefusal::listing(prefix, room.folder()).isEmpty()) << "nothing stays in the user's folder";
}

INSTANTIATE_TEST_SUITE_P(Archives, DesignationImportRefusals, ::testing::ValuesIn(importrefusal::refusedArchives()),
                         [](const ::testing::TestParamInfo<importrefusal::RefusedArchive> &info) {
                             return std::to_string(info.index);
                         });

} // namespace
