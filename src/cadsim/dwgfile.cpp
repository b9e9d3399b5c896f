#include "cadsim/dwgfile.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>

namespace cadsim {

namespace {

constexpr quint16 kLayoutVersion = 1;

void putU16(QByteArray &bytes, int offset, quint16 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

void putU32(QByteArray &bytes, int offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

quint32 u32At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

} // namespace

QByteArray DwgFile::encode() const
{
    QByteArray image;
    if (!preview.isNull()) {
        QBuffer buffer(&image);
        buffer.open(QIODevice::WriteOnly);
        preview.save(&buffer, "PNG");
    }
    QByteArray bytes(kHeaderSize, '\0');
    bytes.replace(0, 6, magic.left(6).leftJustified(6, '\0'));
    putU16(bytes, 6, kLayoutVersion);
    putU32(bytes, 8, image.isEmpty() ? 0 : kHeaderSize);
    putU32(bytes, 12, quint32(image.size()));
    putU32(bytes, 16, image.isEmpty() ? 0 : kPreviewPng);
    return bytes + image;
}

std::optional<DwgFile> DwgFile::decode(const QByteArray &bytes)
{
    if (bytes.size() < kHeaderSize)
        return std::nullopt;
    const QByteArray magic = bytes.left(6);
    if (magic != kMagic2000 && magic != kMagic14)
        return std::nullopt;
    const quint32 offset = u32At(bytes, 8);
    const quint32 length = u32At(bytes, 12);
    if (quint64(offset) + length > quint64(bytes.size()))
        return std::nullopt;
    DwgFile file;
    file.magic = magic;
    if (length > 0) {
        if (u32At(bytes, 16) != kPreviewPng)
            return std::nullopt;
        if (!file.preview.loadFromData(bytes.mid(int(offset), int(length)), "PNG"))
            return std::nullopt;
    }
    return file;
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
    return decode(file.readAll());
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
