#include "frame/resources/picturestrip.h"

#include "frame/resources/svgpicture.h"

#include <QDir>
#include <QPainter>

namespace frame {

PictureStrip::PictureStrip(const QPixmap &pixmap, QSize cellSize)
    : mPixmap(pixmap)
    , mCellSize(cellSize)
{
}

PictureStrip PictureStrip::fromCells(const QString &folder, int count, QSize cellSize)
{
    QImage strip(cellSize.width() * qMax(count, 0), cellSize.height(), QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    const QDir dir(folder);
    for (int n = 1; n <= count; ++n) {
        const QImage cell = renderSvg(dir.filePath(cellFileName(n)), cellSize);
        if (!cell.isNull())
            painter.drawImage((n - 1) * cellSize.width(), 0, cell);
    }
    painter.end();
    return PictureStrip(QPixmap::fromImage(strip), cellSize);
}

int PictureStrip::count() const
{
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
    return QStringLiteral("cell%1.svg").arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace frame
