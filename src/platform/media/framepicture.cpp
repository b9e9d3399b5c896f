#include "platform/media/framepicture.h"

#include <QVideoFrame>

#include <algorithm>

namespace media {

namespace {

uchar clamped(int value)
{
    return uchar(std::clamp(value, 0, 255));
}

// Studio-range YUV (ITU-R BT.601, as MPEG-1 stores it) to RGB, in 8.8 fixed point.
QRgb rgbOf(int y, int u, int v)
{
    const int c = 298 * (y - 16) + 128;
    const int d = u - 128;
    const int e = v - 128;
    return qRgb(clamped((c + 409 * e) >> 8), clamped((c - 100 * d - 208 * e) >> 8), clamped((c + 516 * d) >> 8));
}

} // namespace

QImage pictureOfFrame(QVideoFrame frame)
{
    const QVideoFrameFormat::PixelFormat format = frame.pixelFormat();
    if (format != QVideoFrameFormat::Format_YUV420P && format != QVideoFrameFormat::Format_YV12)
        return frame.toImage();
    if (!frame.map(QVideoFrame::ReadOnly))
        return {};
    // YV12 keeps V before U.
    const int uPlane = format == QVideoFrameFormat::Format_YUV420P ? 1 : 2;
    const int vPlane = 3 - uPlane;
    const int width = frame.width();
    const int height = frame.height();
    QImage picture(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        const uchar *y = frame.bits(0) + row * frame.bytesPerLine(0);
        const uchar *u = frame.bits(uPlane) + (row / 2) * frame.bytesPerLine(uPlane);
        const uchar *v = frame.bits(vPlane) + (row / 2) * frame.bytesPerLine(vPlane);
        auto *out = reinterpret_cast<QRgb *>(picture.scanLine(row));
        for (int column = 0; column < width; ++column)
            out[column] = rgbOf(y[column], u[column / 2], v[column / 2]);
    }
    frame.unmap();
    return picture;
}

} // namespace media
