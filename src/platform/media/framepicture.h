#pragma once

#include <QImage>

class QVideoFrame;

namespace media {

// The picture of a decoded video frame. Planar YUV 4:2:0 (what the backend
// decodes MPEG video to in software) is converted here, on the processor;
// other formats go through Qt's own conversion, which may start a graphics
// stack. A frame that cannot be read gives the null image.
QImage pictureOfFrame(QVideoFrame frame);

} // namespace media
