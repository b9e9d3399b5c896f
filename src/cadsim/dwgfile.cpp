#include "cadsim/dwgfile.h"

#include "platform/cadcontrols/dwgpreviewformat.h"
#include "platform/cadcontrols/dwgpreviewreader.h"
#include "platform/cadcontrols/dwgpreviewwriter.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSaveFile>

namespace cadsim {

namespace {

std::optional<DwgFile> fromDevice(QIODevice &device, const QString &name)
{
    const cadcontrols::DwgPreview preview = cadcontrols::readDwgPreview(device, name);
    if (preview.status == cadcontrols::DwgPreview::Status::Unreadable)
        return std::nullopt;
    return DwgFile{preview.version, preview.picture};
}

} // namespace

QByteArray DwgFile::encode() const
{
    QList<cadcontrols::DwgPreviewImage> images;
    if (!preview.isNull())
        images.append({cadcontrols::dwgformat::Bmp, cadcontrols::dibOf(preview)});
    return cadcontrols::encodeDwgFile(magic, images);
}

std::optional<DwgFile> DwgFile::decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return fromDevice(buffer, QString());
}

bool DwgFile::write(const QString &hostPath, QString *error) const
{
    QSaveFile file(hostPath);
    if (file.open(QIODevice::WriteOnly) && file.write(encode()) >= 0 && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

std::optional<DwgFile> DwgFile::read(const QString &hostPath)
{
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromDevice(file, hostPath);
}

QImage DwgFile::sketch(const QString &seed)
{
    const size_t hash = qHash(seed);
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(6, 6, 147, 107);
    // A few parcels and a road, placed by the seed.
    const int split = 30 + int(hash % 90);
    painter.fillRect(QRect(10, 10, split - 14, 50), QColor(230, 160, 160));
    painter.fillRect(QRect(split, 10, 140 - split, 50), QColor(170, 210, 150));
    painter.fillRect(QRect(10, 72, 140, 37), QColor(200, 200, 230));
    painter.setPen(QPen(QColor(90, 90, 90), 6));
    painter.drawLine(8, 66, 152, 66 - int(hash % 17));
    painter.end();
    return image;
}

} // namespace cadsim
