#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace frame {

// Renders one of our SVG pictures into a transparent image of the given size.
// A null image when the file is missing or not a readable SVG.
QImage renderSvg(const QString &path, QSize size);

// The size an SVG picture declares (its width and height); invalid when missing.
QSize svgSize(const QString &path);

} // namespace frame
