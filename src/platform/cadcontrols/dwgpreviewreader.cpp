#include "platform/cadcontrols/dwgpreviewreader.h"

#include "platform/cadcontrols/dwgpreviewformat.h"
#include "platform/winpath/regularfile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <optional>

namespace cadcontrols {

namespace {

using namespace dwgformat;

// Previews are small; a larger picture is damage, not a preview. A chunk
// larger than the picture it may decode to is refused before it is read.
constexpr int kImageLimitMegabytes = 32;
constexpr quint64 kImageLimitBytes = quint64(kImageLimitMegabytes) * 1024 * 1024;

quint32 u32At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 u16At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// Reads of a device that never reach past its size.
class BoundedSource
{
public:
    explicit BoundedSource(QIODevice &device)
        : mDevice(device)
        , mSize(device.size())
    {
    }

    qint64 size() const { return mSize; }

    // Whether length bytes from offset lie inside the file.
    bool holds(quint64 offset, quint64 length) const
    {
        return offset <= quint64(mSize) && length <= quint64(mSize) - offset;
    }

    // The bytes from offset; nothing when they are not all there.
    std::optional<QByteArray> at(quint64 offset, quint64 length)
    {
        if (!holds(offset, length) || !mDevice.seek(qint64(offset)))
            return std::nullopt;
        QByteArray bytes = mDevice.read(qint64(length));
        if (bytes.size() != qsizetype(length))
            return std::nullopt;
        return bytes;
    }

private:
    QIODevice &mDevice;
    qint64 mSize;
};

struct ImageEntry
{
    quint8 code = 0;
    quint32 start = 0;
    quint32 size = 0;
};

// A DIB with the 14-byte file header put in front, so that a BMP reader takes
// it; nothing when its header does not describe itself.
std::optional<QByteArray> bmpOfDib(const QByteArray &dib)
{
    if (dib.size() < 12)
        return std::nullopt;
    const quint32 headerSize = u32At(dib, 0);
    quint32 bitCount = 0;
    quint64 colours = 0;
    quint64 entryBytes = 4;
    quint64 masks = 0;
    if (headerSize == 12) {
        bitCount = u16At(dib, 10);
        entryBytes = 3;
    } else if (headerSize >= 40 && dib.size() >= 40) {
        bitCount = u16At(dib, 14);
        const quint32 compression = u32At(dib, 16);
        colours = u32At(dib, 32);
        // BI_BITFIELDS and BI_ALPHABITFIELDS keep their masks after a short header.
        if (headerSize == 40 && compression == 3)
            masks = 12;
        else if (headerSize == 40 && compression == 6)
            masks = 16;
    } else {
        return std::nullopt;
    }
    if (colours == 0 && bitCount <= 8)
        colours = quint64(1) << bitCount;
    const quint64 pixelOffset = 14 + quint64(headerSize) + masks + colours * entryBytes;
    const quint64 fileSize = 14 + quint64(dib.size());
    if (pixelOffset > fileSize)
        return std::nullopt;
    QByteArray header(14, '\0');
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian(quint32(fileSize), header.data() + 2);
    qToLittleEndian(quint32(pixelOffset), header.data() + 10);
    return header + dib;
}

QImage decodeImage(const QByteArray &bytes, const char *format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(kImageLimitMegabytes);
    return reader.read();
}

DwgPreview unreadable(const QString &text, const QString &name, const QByteArray &version = {})
{
    return {DwgPreview::Status::Unreadable, version, {}, text.arg(name)};
}

} // namespace

DwgPreview readDwgPreviewFile(const QString &windowsPath)
{
    QFile file;
    switch (winpath::openRegularFile(windowsPath, file)) {
    case winpath::OpenOutcome::Opened:
        return readDwgPreview(file, windowsPath);
    case winpath::OpenOutcome::NotAFile:
        return unreadable(QStringLiteral("%1 ist keine Zeichnungsdatei."), windowsPath);
    case winpath::OpenOutcome::CannotOpen:
        break;
    }
    return unreadable(QStringLiteral("Die Zeichnung %1 lässt sich nicht öffnen."), windowsPath);
}

DwgPreview readDwgPreview(QIODevice &device, const QString &name)
{
    BoundedSource source(device);
    const QString notADrawing = QStringLiteral("%1 ist keine Zeichnungsdatei.");
    const QString truncated = QStringLiteral("Die Zeichnungsdatei %1 ist unvollständig.");
    const QString outside = QStringLiteral("Die Voransicht der Zeichnung %1 liegt außerhalb der Datei.");
    const QString damaged = QStringLiteral("Die Voransicht der Zeichnung %1 ist beschädigt.");

    const QByteArray version = source.at(0, kVersionSize).value_or(QByteArray());
    if (versionNumber(version) < kFirstVersion)
        return unreadable(notADrawing, name);
    const std::optional<QByteArray> address = source.at(kAddressOffset, 4);
    if (!address)
        return unreadable(truncated, name, version);
    const quint32 sectionStart = u32At(*address, 0);
    if (sectionStart == 0)
        return {DwgPreview::Status::NoPreview, version};
    if (sectionStart >= source.size())
        return unreadable(outside, name, version);

    const std::optional<QByteArray> head = source.at(sectionStart, kSectionHeadSize);
    if (!head)
        return unreadable(truncated, name, version);
    if (head->left(kSentinelSize) != startSentinel())
        return unreadable(damaged, name, version);
    const quint64 sectionSize = u32At(*head, kSentinelSize);
    const int count = quint8(head->at(kSentinelSize + 4));
    const std::optional<QByteArray> entries =
        source.at(quint64(sectionStart) + kSectionHeadSize, quint64(count) * kEntrySize);
    if (!entries)
        return unreadable(truncated, name, version);
    const std::optional<QByteArray> end = source.at(quint64(sectionStart) + kSentinelSize + 4 + sectionSize, kSentinelSize);
    if (!end)
        return unreadable(truncated, name, version);
    if (*end != endSentinel())
        return unreadable(damaged, name, version);

    std::optional<ImageEntry> chosen;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = qsizetype(i) * kEntrySize;
        const ImageEntry entry{quint8(entries->at(at)), u32At(*entries, at + 1), u32At(*entries, at + 5)};
        if (!source.holds(entry.start, entry.size))
            return unreadable(outside, name, version);
        if (!chosen && (entry.code == Bmp || entry.code == Png))
            chosen = entry;
    }
    if (!chosen)
        return {DwgPreview::Status::NoPreview, version};
    if (chosen->size > kImageLimitBytes)
        return unreadable(QStringLiteral("Das Voransichtsbild der Zeichnung %1 ist zu groß."), name, version);

    const QByteArray data = source.at(chosen->start, chosen->size).value_or(QByteArray());
    QImage picture;
    if (chosen->code == Png) {
        picture = decodeImage(data, "png");
    } else if (const std::optional<QByteArray> bmp = bmpOfDib(data)) {
        picture = decodeImage(*bmp, "bmp");
    }
    if (picture.isNull())
        return unreadable(QStringLiteral("Das Voransichtsbild der Zeichnung %1 lässt sich nicht lesen."), name, version);
    return {DwgPreview::Status::Picture, version, picture};
}

} // namespace cadcontrols
