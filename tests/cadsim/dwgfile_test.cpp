#include "cadsim/dwgfile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>

using cadsim::DwgFile;

TEST(DwgFile, RoundTripsReleaseAndPreview)
{
    for (const char *magic : {DwgFile::kMagic2000, DwgFile::kMagic14}) {
        const DwgFile drawing{QByteArray(magic), DwgFile::sketch(QStringLiteral("PLAN.DWG"))};
        const QByteArray bytes = drawing.encode();
        EXPECT_TRUE(bytes.startsWith(magic));
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 8), quint32(DwgFile::kHeaderSize));
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 12), quint32(bytes.size() - DwgFile::kHeaderSize));
        const auto read = DwgFile::decode(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->magic, QByteArray(magic));
        EXPECT_EQ(read->preview.size(), drawing.preview.size());
        EXPECT_EQ(read->preview.convertToFormat(QImage::Format_RGB32), drawing.preview);
    }
    const DwgFile bare{QByteArray(DwgFile::kMagic2000), QImage()};
    const auto read = DwgFile::decode(bare.encode());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->preview.isNull());
}

TEST(DwgFile, RefusesWhatIsNotADrawingOfItsFormat)
{
    const QByteArray good = DwgFile{QByteArray(DwgFile::kMagic2000), DwgFile::sketch(QStringLiteral("x"))}.encode();
    auto patched = [&](int offset, quint32 value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + offset);
        return bytes;
    };
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"short header", good.left(DwgFile::kHeaderSize - 1)},
        {"other magic", QByteArray("AC1018") + good.mid(6)},
        {"preview beyond the end", patched(12, quint32(good.size()))},
        {"offset beyond the end", patched(8, 0xFFFFFFF0u)},
        {"unknown preview kind", patched(16, 7)},
        {"damaged image", good.left(DwgFile::kHeaderSize) + QByteArray(good.size() - DwgFile::kHeaderSize, 'x')},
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
