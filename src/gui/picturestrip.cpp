/*
 * Builds and slices horizontal strips of equal tool bar images. fromCells renders numbered SVG
 * files side by side into one transparent image. It caches the pixmap under a key made of folder,
 * count and cell size, so repeated calls with the same arguments reuse it. count and image then
 * cut cells back out by position.
 */
#include "gui/picturestrip.h"

#include "gui/svgpicture.h"

#include <QDir>
#include <QPainter>
#include <QPixmapCache>

namespace frame {

PictureStrip::PictureStrip(const QPixmap &pixmap, QSize cellSize)
    : mPixmap(pixmap)
    , mCellSize(cellSize)
{
}

PictureStrip PictureStrip::fromCells(const QString &folder, int count, QSize cellSize)
{
    // Every menu with a tool bar asks for its strip, one per data window opened:
    // the cells are drawn once and then taken from Qt's pixmap cache.
    const QString key = QStringLiteral("korvanel-strip:%1:%2:%3x%4")
                            .arg(folder).arg(count).arg(cellSize.width()).arg(cellSize.height());
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return PictureStrip(cached, cellSize);

    // A negative count gives a zero-width strip; for example, 12 cells of 16x16 make a 192x16
    // image.
    QImage strip(cellSize.width() * qMax(count, 0), cellSize.height(), QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    const QDir dir(folder);
    // Cell n lands at x = (n - 1) * width, so cell 1 starts at the left edge.
    for (int n = 1; n <= count; ++n) {
        const QImage cell = renderSvg(dir.filePath(cellFileName(n)), cellSize);
        if (!cell.isNull())
            painter.drawImage((n - 1) * cellSize.width(), 0, cell);
    }
    painter.end();
    const QPixmap pixmap = QPixmap::fromImage(strip);
    QPixmapCache::insert(key, pixmap);
    return PictureStrip(pixmap, cellSize);
}

int PictureStrip::count() const
{
    // Counts whole cells only: a 200-pixel strip with 16-pixel cells gives 12. A zero cell width
    // gives 0 instead of dividing by zero.
    return mCellSize.width() > 0 ? mPixmap.width() / mCellSize.width() : 0;
}

QPixmap PictureStrip::image(int n) const
{
    if (n < 1 || n > count())
        return {};
    return mPixmap.copy((n - 1) * mCellSize.width(), 0, mCellSize.width(), mCellSize.height());
}

QString PictureStrip::cellFileName(int n)
{
    // Zero-padded to three digits, so 4 gives cell004.svg and 1000 gives cell1000.svg.
    return QStringLiteral("cell%1.svg").arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace frame
