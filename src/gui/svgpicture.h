#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QSvgRenderer;

namespace frame {

// One of our SVG pictures, read and parsed once, drawn at any size.
class SvgPicture
{
public:
    // Reads the file; a picture that is not valid when it is missing or not a readable SVG.
    explicit SvgPicture(const QString &path);
    ~SvgPicture();

    // Whether the file was a readable SVG.
    bool isValid() const { return mRenderer != nullptr; }

    // The size the picture declares (its width and height); invalid when not valid.
    QSize size() const;

    // The picture drawn into a transparent image of the given size; null when not valid.
    QImage render(QSize size) const;

private:
    std::unique_ptr<QSvgRenderer> mRenderer;
};

// Renders one of our SVG pictures into a transparent image of the given size.
// A null image when the file is missing or not a readable SVG.
QImage renderSvg(const QString &path, QSize size);

// The size an SVG picture declares (its width and height); invalid when missing.
QSize svgSize(const QString &path);

} // namespace frame
