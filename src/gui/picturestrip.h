#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace frame {

// A row of equal cells in one pixmap, the form in which tool bars take their
// button images. Image n is cell n counted from 1 at the left.
class PictureStrip
{
public:
    // A strip over an existing pixmap cut into cells of the given size.
    PictureStrip(const QPixmap &pixmap, QSize cellSize);

    // Builds a strip of count cells from the pictures "cellNNN.svg" (NNN the
    // image number, three digits) in a folder; a cell without one stays transparent.
    static PictureStrip fromCells(const QString &folder, int count, QSize cellSize);

    // The whole strip.
    const QPixmap &pixmap() const { return mPixmap; }

    // The size of one image.
    QSize cellSize() const { return mCellSize; }

    // Number of images in the strip.
    int count() const;

    // Image n, counted from 1; a null pixmap outside the strip.
    QPixmap image(int n) const;

    // File name of cell n inside a cell folder ("cell004.svg").
    static QString cellFileName(int n);

private:
    QPixmap mPixmap;
    QSize mCellSize;
};

} // namespace frame
