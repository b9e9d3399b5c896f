#include "platform/cadcontrols/dwgpreviewformat.h"
#include "platform/cadcontrols/dwgpreviewreader.h"
#include "platform/cadcontrols/dwgpreviewwriter.h"

#include "fifo.h"
#include "tempprefix.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "qtprinters.h"

using namespace cadcontrols;
using Status = DwgPreview::Status;

namespace {

const QString kFile = QStringLiteral("C:\\ZONARA\\SYS\\Block.dwg");

// Where the writer puts things: the header of 0x19 bytes, then the section.
constexpr int kSection = 0x19;
constexpr int kCount = kSection + 20;
constexpr int kFirstEntry = kSection + 21;

// A small picture with something in every corner, so that a flip or a shift shows.
QImage knownPicture(QImage::Format format)
{
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(6, 0, qRgb(0, 128, 0));
    image.setPixel(0, 4, qRgb(0, 0, 255));
    image.setPixel(6, 4, qRgb(0, 0, 0));
    image.setPixel(3, 2, qRgb(200, 160, 40));
    return image.convertToFormat(format);
}

// The picture with a colour table of n entries (the writer keeps up to 16 in 4 bits).
QImage indexedPicture(int colours)
{
    QImage image = knownPicture(QImage::Format_Indexed8);
    QList<QRgb> table = image.colorTable();
    while (table.size() < colours)
        table.append(qRgb(0, 0, 0));
    image.setColorTable(table);
    return image;
}

QByteArray withBmp(const QImage &image)
{
    return encodeDwgFile("AC1015", {{dwgformat::HeaderData, QByteArray(80, '\x01')}, {dwgformat::Bmp, dibOf(image)}});
}

QByteArray patched(QByteArray bytes, int offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

QByteArray patchedByte(QByteArray bytes, int offset, char value)
{
    bytes[offset] = value;
    return bytes;
}

} // namespace

class DwgPreviewTest : public ::testing::Test
{
protected:
    DwgPreview read(const QByteArray &bytes) const
    {
        prefix.writeFile(kFile, bytes);
        return readDwgPreviewFile(kFile);
    }

    testsupport::TempPrefix prefix;
};

TEST_F(DwgPreviewTest, BmpAndPngPreviewsReadBackPixelForPixel)
{
    const QImage rgb = knownPicture(QImage::Format_RGB32);
    const QImage indexed = indexedPicture(256);
    const QImage fewColours = indexedPicture(6);
    ASSERT_EQ(qFromLittleEndian<quint16>(dibOf(indexed).constData() + 14), 8) << "an 8-bit DIB with palette";
    ASSERT_EQ(qFromLittleEndian<quint16>(dibOf(fewColours).constData() + 14), 4) << "a 4-bit DIB with palette";
    ASSERT_EQ(qFromLittleEndian<quint16>(dibOf(rgb).constData() + 14), 24) << "a 24-bit DIB";
    const struct
    {
        const char *what;
        QByteArray file;
    } cases[] = {
        {"8-bit BMP with palette", withBmp(indexed)},
        {"4-bit BMP with palette", withBmp(fewColours)},
        {"24-bit BMP", withBmp(rgb)},
        {"PNG", encodeDwgFile("AC1032", {{dwgformat::Png, pngOf(rgb)}})},
        {"WMF before the BMP", encodeDwgFile("AC1014", {{dwgformat::Wmf, "wmf"}, {dwgformat::Bmp, dibOf(rgb)}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const DwgPreview preview = read(c.file);
        ASSERT_EQ(preview.status, Status::Picture) << preview.error.toStdString();
        EXPECT_EQ(preview.version, c.file.left(6));
        EXPECT_EQ(preview.picture.convertToFormat(QImage::Format_RGB32), rgb);
    }
}

TEST_F(DwgPreviewTest, ADrawingWithoutABmpOrPngHasNoPreview)
{
    const QByteArray headerOnly = encodeDwgFile("AC1015", {{dwgformat::HeaderData, QByteArray(80, '\0')}});
    const struct
    {
        const char *what;
        QByteArray file;
    } cases[] = {
        {"header data only", headerOnly},
        {"WMF only", encodeDwgFile("AC1015", {{dwgformat::Wmf, QByteArray(40, 'w')}})},
        {"no images", encodeDwgFile("AC1012", {})},
        {"address 0", patched(withBmp(knownPicture(QImage::Format_RGB32)), dwgformat::kAddressOffset, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const DwgPreview preview = read(c.file);
        EXPECT_EQ(preview.status, Status::NoPreview) << preview.error.toStdString();
        EXPECT_TRUE(preview.picture.isNull());
        EXPECT_EQ(preview.version, c.file.left(6));
    }
}

TEST_F(DwgPreviewTest, WhatIsNoDrawingOrDamagedIsAnErrorNamingTheFile)
{
    const QByteArray good = withBmp(knownPicture(QImage::Format_RGB32));
    const int secondSize = kFirstEntry + dwgformat::kEntrySize + 5;
    const int secondStart = kFirstEntry + dwgformat::kEntrySize + 1;
    const struct
    {
        const char *what;
        QByteArray file;
        const char *reason;
    } cases[] = {
        {"an empty file", QByteArray(), "keine Zeichnungsdatei"},
        {"a text file", "Dies ist keine Zeichnung, nur ein Text mit der Endung .dwg.\r\n", "keine Zeichnungsdatei"},
        {"a release before AC1012", QByteArray("AC1009") + good.mid(6), "keine Zeichnungsdatei"},
        {"a header cut short", good.left(0x10), "unvollständig"},
        {"the start sentinel wrong", patchedByte(good, kSection + 3, 0), "beschädigt"},
        {"the end sentinel wrong", patchedByte(good, good.size() - 1, 0), "beschädigt"},
        {"the address past the end", patched(good, dwgformat::kAddressOffset, quint32(good.size())), "außerhalb"},
        {"the address far past the end", patched(good, dwgformat::kAddressOffset, 0xFFFFFFF0u), "außerhalb"},
        {"an image's size past the end", patched(good, secondSize, 0xFFFFFF00u), "außerhalb"},
        {"an image's start past the end", patched(good, secondStart, quint32(good.size())), "außerhalb"},
        {"count 255 with too few bytes", patchedByte(good.left(kFirstEntry + 20), kCount, char(255)), "unvollständig"},
        {"the section's size past the end", patched(good, kSection + 16, 0x7FFFFFFFu), "unvollständig"},
        {"a BMP that does not decode", encodeDwgFile("AC1015", {{dwgformat::Bmp, QByteArray(64, 'x')}}),
         "lässt sich nicht lesen"},
        {"a PNG that does not decode", encodeDwgFile("AC1015", {{dwgformat::Png, QByteArray(64, 'x')}}),
         "lässt sich nicht lesen"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const DwgPreview preview = read(c.file);
        EXPECT_EQ(preview.status, Status::Unreadable);
        EXPECT_TRUE(preview.picture.isNull());
        EXPECT_TRUE(preview.error.contains(kFile)) << preview.error.toStdString();
        EXPECT_TRUE(preview.error.contains(QString::fromUtf8(c.reason))) << preview.error.toStdString();
    }
    const DwgPreview missing = readDwgPreviewFile(QStringLiteral("C:\\ZONARA\\SYS\\Fehlt.dwg"));
    EXPECT_EQ(missing.status, Status::Unreadable);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("Fehlt.dwg")));
}

// The end sentinel closes the file, so no part of a drawing reads as a whole one.
TEST_F(DwgPreviewTest, EveryCutOfADrawingIsAnErrorAndNeverACrash)
{
    const QByteArray good = withBmp(indexedPicture(256));
    for (qsizetype length = 0; length < good.size(); ++length) {
        QBuffer buffer;
        buffer.setData(good.left(length));
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(readDwgPreview(buffer, QStringLiteral("X.DWG")).status, Status::Unreadable) << length;
    }
}

// What lies in a drawings folder is not always a file: a FIFO, socket or
// device named like a drawing is refused at once instead of blocking the
// window, and a chunk that declares more than a preview can be is refused
// before a byte of it is read.
TEST_F(DwgPreviewTest, OnlyARegularFileIsReadAndAHugeChunkIsRefusedUnread)
{
    const QString fifo = QStringLiteral("C:\\ZONARA\\SYS\\A.DWG");
    writeFifo(prefix, fifo);
    const DwgPreview fromFifo = readDwgPreviewFile(fifo);
    EXPECT_EQ(fromFifo.status, Status::Unreadable);
    EXPECT_EQ(fromFifo.error, QStringLiteral("C:\\ZONARA\\SYS\\A.DWG ist keine Zeichnungsdatei."));

    // A BMP entry of 3 GB in a sparse file that is large enough to hold it.
    constexpr quint32 kDeclared = 0xC0000000u;
    const QByteArray good = withBmp(knownPicture(QImage::Format_RGB32));
    const int bmpEntry = kFirstEntry + dwgformat::kEntrySize;
    const quint32 bmpStart = qFromLittleEndian<quint32>(good.constData() + bmpEntry + 1);
    prefix.writeFile(kFile, patched(good, bmpEntry + 5, kDeclared));
    QFile sparse(prefix.host(kFile));
    ASSERT_TRUE(sparse.resize(qint64(bmpStart) + kDeclared));
    struct rusage before {};
    ::getrusage(RUSAGE_SELF, &before);

    const DwgPreview huge = readDwgPreviewFile(kFile);

    struct rusage after {};
    ::getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(huge.status, Status::Unreadable);
    EXPECT_EQ(huge.error, QStringLiteral("Das Voransichtsbild der Zeichnung %1 ist zu groß.").arg(kFile));
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes more at the peak";
}
