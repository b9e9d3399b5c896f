#include "platform/cadcontrols/dwgpreviewformat.h"
#include "platform/cadcontrols/dwgpreviewwriter.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"
#include "platform/error/errorhandler.h"

#include "tempprefix.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "qtprinters.h"

using cadcontrols::DwgThumbnailWidget;

namespace {

QImage picture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(30, 140, 60));
    return image;
}

} // namespace

class DwgThumbnailTest : public ::testing::Test
{
protected:
    void writeDrawing(const QString &file, const QImage &preview) const
    {
        prefix.writeFile(file, cadcontrols::encodeDwgFile(
                                   "AC1015", {{cadcontrols::dwgformat::Bmp, cadcontrols::dibOf(preview)}}));
    }

    testsupport::TempPrefix prefix;
    QList<kv::Error> handled;
    kv::ErrorHandlerScope handler{[this](const kv::Error &error) { handled.append(error); }};
};

TEST_F(DwgThumbnailTest, ShowsTheDrawingsPreviewAndKeepsTheNameAsSet)
{
    writeDrawing(QStringLiteral("C:\\ZONARA\\SYS\\Baum.dwg"), picture({40, 30}));
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\Leer.dwg"), cadcontrols::encodeDwgFile("AC1015", {}));
    DwgThumbnailWidget thumbnail;

    thumbnail.DwgFileName(QStringLiteral("c:\\zonara\\sys\\BAUM.DWG"));
    EXPECT_EQ(thumbnail.DwgFileName(), "c:\\zonara\\sys\\BAUM.DWG");
    EXPECT_EQ(thumbnail.picture().convertToFormat(QImage::Format_RGB32), picture({40, 30}));

    for (const QString &file : {QStringLiteral("C:\\ZONARA\\SYS\\Leer.dwg"), QString()}) {
        thumbnail.DwgFileName(file);
        EXPECT_EQ(thumbnail.DwgFileName(), file);
        EXPECT_TRUE(thumbnail.picture().isNull());
    }
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(DwgThumbnailTest, AFileThatCannotBeReadRaisesAThumbnailError)
{
    writeDrawing(QStringLiteral("C:\\ZONARA\\SYS\\Baum.dwg"), picture({40, 30}));
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\Kaputt.dwg"), "AC1015 kaputt");
    DwgThumbnailWidget thumbnail;
    thumbnail.DwgFileName(QStringLiteral("C:\\ZONARA\\SYS\\Baum.dwg"));

    for (const QString &file : {QStringLiteral("C:\\ZONARA\\SYS\\Kaputt.dwg"), QStringLiteral("C:\\ZONARA\\SYS\\Fehlt.dwg")}) {
        handled.clear();
        try {
            thumbnail.DwgFileName(file);
            ADD_FAILURE() << "no error for " << file.toStdString();
        } catch (const kv::Error &error) {
            EXPECT_EQ(error.subSystem(), "DWGTHUMBNAIL");
            EXPECT_EQ(error.fileName(), file);
            EXPECT_TRUE(error.description().contains(file));
        }
        ASSERT_EQ(handled.size(), 1) << "the error handler sees it first";
        EXPECT_EQ(thumbnail.DwgFileName(), file);
        EXPECT_TRUE(thumbnail.picture().isNull());
    }
}

TEST_F(DwgThumbnailTest, NoMagnifyKeepsASmallPictureAtItsSize)
{
    writeDrawing(QStringLiteral("C:\\KLEIN.DWG"), picture({20, 10}));
    writeDrawing(QStringLiteral("C:\\GROSS.DWG"), picture({800, 400}));
    DwgThumbnailWidget thumbnail;
    thumbnail.resize(204, 104);
    EXPECT_TRUE(thumbnail.NoMagnify());
    const QSize area = thumbnail.contentsRect().adjusted(2, 2, -2, -2).size();
    const struct
    {
        const char *file;
        bool noMagnify;
        QSize shown;
    } cases[] = {
        {"C:\\KLEIN.DWG", true, {20, 10}},
        {"C:\\KLEIN.DWG", false, QSize(20, 10).scaled(area, Qt::KeepAspectRatio)},
        {"C:\\GROSS.DWG", true, QSize(800, 400).scaled(area, Qt::KeepAspectRatio)},
        {"C:\\GROSS.DWG", false, QSize(800, 400).scaled(area, Qt::KeepAspectRatio)},
    };
    for (const auto &c : cases) {
        thumbnail.DwgFileName(QString::fromLatin1(c.file));
        thumbnail.NoMagnify(c.noMagnify);
        EXPECT_EQ(thumbnail.pictureRect().size(), c.shown) << c.file << c.noMagnify;
        EXPECT_TRUE(thumbnail.contentsRect().contains(thumbnail.pictureRect()));
    }
}

TEST_F(DwgThumbnailTest, ClicksAndDoubleClicksAreReportedOnceEach)
{
    DwgThumbnailWidget thumbnail;
    thumbnail.resize(100, 80);
    thumbnail.show();
    const QSignalSpy clicks(&thumbnail, &DwgThumbnailWidget::Click);
    const QSignalSpy doubleClicks(&thumbnail, &DwgThumbnailWidget::DblClick);
    QTest::mouseClick(&thumbnail, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(doubleClicks.count(), 0);
    // The second press of a double click and the release that ends it: no further click.
    QTest::mouseDClick(&thumbnail, Qt::LeftButton);
    QTest::mouseRelease(&thumbnail, Qt::LeftButton);
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&thumbnail, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);
}
