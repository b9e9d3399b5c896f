// A profile export file from elsewhere that the import refuses for what it
// holds: imported with "Importieren...", each shows the box naming the file
// and the reason in German; no profile is made, the counter table gives no
// number away, nothing is written to the work folder, and nothing stays in
// the user's own temporary folder, where an archive is extracted.

#include "profilewindowfixture.h"

#include "../importrefusal.h"

namespace {

class ProfileImportRefusals : public ProfileWindowTest,
                              public ::testing::WithParamInterface<importrefusal::RefusedArchive>
{
};

TEST_P(ProfileImportRefusals, ShowTheFileAndTheReasonAndDrawNoNumber)
{
    const importrefusal::RefusedArchive &archive = GetParam();
    const QString file = QStringLiteral("C:\\IMPORT\\fremd.OED");
    prefix.writeFile(file, archive.bytes());
    const importrefusal::ExtractionRoom room(std::nullopt);
    importRefused(file, archive.profileWhy);
    EXPECT_TRUE(importrefusal::listing(prefix, room.folder()).isEmpty()) << "nothing stays in the user's folder";
}

INSTANTIATE_TEST_SUITE_P(Archives, ProfileImportRefusals, ::testing::ValuesIn(importrefusal::refusedArchives()),
                         [](const ::testing::TestParamInfo<importrefusal::RefusedArchive> &info) {
                             return std::to_string(info.index);
                         });

} // namespace
