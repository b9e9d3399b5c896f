#include "cadfixture.h"

#include "cadsim/dwgfile.h"
#include "platform/cadcontrols/dwgpreviewreader.h"

#include <QTemporaryDir>

using cadsim::DwgFile;

TEST(DwgFile, RoundTripsReleaseAndPreview)
{
    for (const char *magic : {DwgFile::kMagic2000, DwgFile::kMagic14}) {
        const DwgFile drawing{QByteArray(magic), DwgFile::sketch(QStringLiteral("PLAN.DWG"))};
        const QByteArray bytes = drawing.encode();
        EXPECT_TRUE(bytes.startsWith(magic));
        const auto read = DwgFile::decode(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->magic, QByteArray(magic));
        EXPECT_EQ(read->preview.convertToFormat(QImage::Format_RGB32), drawing.preview);
    }
    const DwgFile bare{QByteArray(DwgFile::kMagic2000), QImage()};
    const auto read = DwgFile::decode(bare.encode());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->preview.isNull());
}

TEST(DwgFile, RefusesWhatIsNoDrawingOrHasADamagedPreview)
{
    const QByteArray good = DwgFile{QByteArray(DwgFile::kMagic2000), DwgFile::sketch(QStringLiteral("x"))}.encode();
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", "kein Inhalt"},
        {"cut short", good.left(good.size() - 1)},
        {"damaged image", good.left(0x19 + 30) + QByteArray(good.size() - 0x19 - 30 - 16, 'x') + good.right(16)},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(DwgFile::decode(c.bytes)) << c.what;
}

TEST(DwgFile, ReadingAMissingFileGivesNothing)
{
    QTemporaryDir dir;
    EXPECT_FALSE(DwgFile::read(dir.filePath(QStringLiteral("fehlt.dwg"))));
    const DwgFile drawing{QByteArray(DwgFile::kMagic14), DwgFile::sketch(QStringLiteral("y"))};
    QString error;
    ASSERT_TRUE(drawing.write(dir.filePath(QStringLiteral("da.dwg")), &error)) << error.toStdString();
    EXPECT_TRUE(DwgFile::read(dir.filePath(QStringLiteral("da.dwg"))));
    EXPECT_FALSE(drawing.write(dir.filePath(QStringLiteral("fehlt/da.dwg")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// What the simulation saves is what the drawing thumbnail shows.
TEST_F(CadFixture, ADrawingSavedByTheSimulationShowsItsSketchInTheThumbnailReader)
{
    makeSystem();
    const kv::AutomationRef document = createAcad().getObject(QStringLiteral("ActiveDocument"));
    document.call(QStringLiteral("SaveAs"), {QStringLiteral("C:\\ZONARA\\DBK\\Plan Süd.dwg")});

    const cadcontrols::DwgPreview preview = cadcontrols::readDwgPreviewFile(QStringLiteral("C:\\ZONARA\\DBK\\Plan Süd.dwg"));
    ASSERT_EQ(preview.status, cadcontrols::DwgPreview::Status::Picture) << preview.error.toStdString();
    EXPECT_EQ(preview.version, "AC1015");
    EXPECT_EQ(preview.picture.convertToFormat(QImage::Format_RGB32), DwgFile::sketch(QStringLiteral("Plan Süd.dwg")));
}
