#include "zerobomb.h"

#include <zlib.h>

#include <gtest/gtest.h>

namespace {

constexpr qint64 kSegment = 1 << 20;

// Deflates count zeros with a full flush: a piece of stream that stands on
// its own, so that copies of it may follow each other.
QByteArray flushedZeros(z_stream &stream, qint64 count, int flush)
{
    QByteArray zeros(count, '\0');
    QByteArray out(int(deflateBound(&stream, uLong(count)) + 64), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(zeros.data());
    stream.avail_in = uInt(count);
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, flush);
    EXPECT_TRUE(result == Z_OK || result == Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0u);
    out.resize(out.size() - qsizetype(stream.avail_out));
    return out;
}

} // namespace

HandmadeEntry zeroBomb(const QByteArray &name, qint64 inflatedSize, std::optional<quint32> statedSize)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    const qint64 whole = inflatedSize / kSegment;
    const qint64 rest = inflatedSize % kSegment;
    const QByteArray segment = whole > 0 ? flushedZeros(stream, kSegment, Z_FULL_FLUSH) : QByteArray();
    const QByteArray restStream = rest > 0 ? flushedZeros(stream, rest, Z_FULL_FLUSH) : QByteArray();
    const QByteArray end = flushedZeros(stream, 0, Z_FINISH);
    deflateEnd(&stream);

    QByteArray data;
    data.reserve(segment.size() * whole + restStream.size() + end.size());
    for (qint64 i = 0; i < whole; ++i)
        data += segment;
    data += restStream + end;

    const QByteArray zeros(kSegment, '\0');
    const uLong segmentCrc = crc32(0, reinterpret_cast<const Bytef *>(zeros.constData()), uInt(kSegment));
    uLong crc = crc32(0, nullptr, 0);
    for (qint64 i = 0; i < whole; ++i)
        crc = crc32_combine(crc, segmentCrc, kSegment);
    crc = crc32_combine(crc, crc32(0, reinterpret_cast<const Bytef *>(zeros.constData()), uInt(rest)), z_off_t(rest));
    return {name, data, quint32(crc), statedSize.value_or(quint32(inflatedSize)), true};
}
