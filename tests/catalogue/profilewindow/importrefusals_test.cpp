// A profile export file from elsewhere that the import refuses for what it
// holds: imported with "Importieren...", each shows the box naming the file
// and the reason in German; no profile is made, the counter table gives no
// number away, nothing is written to the work folder, and nothing stays in
// the user's own temporary folder, where an archive is extracted.

#include "profilewindowfixture.h"

#include "../importrefusal.h"

#include <QFile>

namespace {

const QString kImportCaption = QStringLiteral("Objektdaten importieren");

class ProfileImportRefusals : public ProfileWindowTest,
                              public ::testing::WithParamInterface<importrefusal::RefusedArchive>
{
protected:
    QByteArray bytesOf(const QString &path) const
    {
        QFile file(prefix.host(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_P(ProfileImportRefusals, ShowTheFileAndTheReasonAndDrawNoNumber)
{
    const importrefusal::RefusedArchive &archive = GetParam();
    const QString file = QStringLiteral("C:\\IMPORT\\fremd.OED");
    prefix.writeFile(file, archive.bytes());
    const importrefusal::ExtractionRoom room(std::nullopt);
    WDTAOBJEKTPROFIL *window = openWindow();
    ASSERT_TRUE(window);
    const QStringList names = profileNames();
    const QStringList work = filesIn(kWork);
    const QByteArray counters = bytesOf(kWork + QStringLiteral("AUTOINC.DBF"));
    ASSERT_FALSE(counters.isEmpty());
    ui.answerFiles({file});
    ui.answerMessage(kv::MessageAnswer::Ok);
    click(*window, "PBIMPORT");

    ASSERT_EQ(ui.messages().size(), 1);
    importrefusal::expectRefusal(ui.messages().last(), kImportCaption, window, file, archive.profileWhy);
    EXPECT_EQ(bytesOf(kWork + QStringLiteral("AUTOINC.DBF")), counters) << "no number drawn";
    EXPECT_FALSE(statusText().contains(QStringLiteral("erzeugt"))) << qPrintable(statusText());
    EXPECT_EQ(profileNames(), names);
    EXPECT_EQ(filesIn(kWork), work) << "nothing in the shared work folder";
    EXPECT_TRUE(importrefusal::listing(prefix, room.folder()).isEmpty()) << "nothing stays in the user's folder";
}

INSTANTIATE_TEST_SUITE_P(Archives, ProfileImportRefusals, ::testing::ValuesIn(importrefusal::refusedArchives()),
                         [](const ::testing::TestParamInfo<importrefusal::RefusedArchive> &info) {
                             return std::to_string(info.index);
                         });

} // namespace
