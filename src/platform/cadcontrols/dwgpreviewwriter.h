#pragma once

#include <QByteArray>
#include <QList>

class QImage;

namespace cadcontrols {

// One image of a drawing's preview section: its code (dwgformat::ImageCode)
// and its bytes.
struct DwgPreviewImage
{
    quint8 code = 0;
    QByteArray data{};
};

// The bytes of a drawing file that holds its version text ("AC1015") and a
// preview section with the images in the order given (none: an empty section),
// in the layout readDwgPreview() reads. The drawing itself is not kept.
QByteArray encodeDwgFile(const QByteArray &version, const QList<DwgPreviewImage> &images);

// An image as a drawing keeps a BMP preview: a DIB, without the file header.
QByteArray dibOf(const QImage &image);

// An image as a drawing keeps a PNG preview: the PNG file's bytes.
QByteArray pngOf(const QImage &image);

} // namespace cadcontrols
