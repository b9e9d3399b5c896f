// Picture files are read in the format their name gives, whatever the case of
// the name; a file whose bytes are of another format is no picture.

#include "settings/workfolderpicture.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PictureFile, ReadsTheFormatItsNameGives)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    const auto path = [&](const char *name) { return folder.filePath(QString::fromLatin1(name)); };
    ASSERT_TRUE(image.save(path("ProjNeu.BMP"), "BMP"));
    ASSERT_TRUE(image.save(path("kor.bmp"), "BMP"));
    ASSERT_TRUE(image.save(path("plan.png"), "PNG"));
    ASSERT_TRUE(image.save(path("png.bmp"), "PNG"));

    const struct
    {
        const char *name;
        bool read;
    } cases[] = {{"ProjNeu.BMP", true}, {"kor.bmp", true}, {"plan.png", true}, {"png.bmp", false}, {"missing.bmp", false}};
    for (const auto &c : cases) {
        const QPixmap picture = pictureFile(path(c.name));
        EXPECT_EQ(!picture.isNull(), c.read) << c.name;
        if (c.read)
            EXPECT_EQ(picture.toImage().pixelColor(1, 1), QColor(Qt::red)) << c.name;
    }
}

} // namespace
