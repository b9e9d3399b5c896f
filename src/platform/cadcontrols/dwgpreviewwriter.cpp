#include "platform/cadcontrols/dwgpreviewwriter.h"

#include "platform/cadcontrols/dwgpreviewformat.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace cadcontrols {

namespace {

using namespace dwgformat;

// The header up to the preview address and a little beyond, as the 2000 family
// writes it; the preview section follows at once.
constexpr int kHeaderSize = 0x19;

void appendU32(QByteArray &bytes, quint32 value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

QByteArray encodeDwgFile(const QByteArray &version, const QList<DwgPreviewImage> &images)
{
    QByteArray bytes = version.left(kVersionSize).leftJustified(kVersionSize, '\0');
    bytes.append(kHeaderSize - kVersionSize, '\0');
    qToLittleEndian(quint32(kHeaderSize), bytes.data() + kAddressOffset);

    quint32 dataSize = 0;
    for (const DwgPreviewImage &image : images)
        dataSize += quint32(image.data.size());
    const quint32 sectionSize = 1 + quint32(images.size()) * kEntrySize + dataSize;
    bytes += startSentinel();
    appendU32(bytes, sectionSize);
    bytes.append(char(images.size()));
    quint32 start = kHeaderSize + kSectionHeadSize + quint32(images.size()) * kEntrySize;
    for (const DwgPreviewImage &image : images) {
        bytes.append(char(image.code));
        appendU32(bytes, start);
        appendU32(bytes, quint32(image.data.size()));
        start += quint32(image.data.size());
    }
    for (const DwgPreviewImage &image : images)
        bytes += image.data;
    bytes += endSentinel();
    return bytes;
}

QByteArray dibOf(const QImage &image)
{
    // Without the 14 bytes of the BMP file header.
    return encoded(image, "BMP").mid(14);
}

QByteArray pngOf(const QImage &image)
{
    return encoded(image, "PNG");
}

} // namespace cadcontrols
