#include "frame/resources/pictures.h"

#include "gui/svgpicture.h"
#include "platform/text/lettercase.h"

#include <QHash>
#include <QRegularExpression>

// The resource system's registration lives in this static library; naming it
// here keeps the linker from dropping it.
static void initPictureResources()
{
    Q_INIT_RESOURCE(pictures);
}

namespace frame {

namespace {

const QSize kCellSize(16, 16);

// Bitmaps kept as rows of 16×16 cells, one SVG per drawn cell, with the
// number of cells the strip holds.
struct StripResource
{
    QStringView name;
    int cells;
};
constexpr StripResource kStrips[] = {
    {u"bmptoolbar_emptyshellmenu", 135},
};

// The data-window tool bar numbers its stock images up to 132.
constexpr int kStockCells = 132;

// Resource names are plain identifiers; anything else could reach a file of
// another kind through the path.
QString resourceKey(QStringView name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_]+$"));
    const QString key = name.toString();
    return valid.match(key).hasMatch() ? kv::lower(key) : QString();
}

QString picturePath(const QString &kind, QStringView name)
{
    const QString key = resourceKey(name);
    if (key.isEmpty())
        return {};
    return Pictures::root() + kind + QLatin1Char('/') + key + QStringLiteral(".svg");
}

} // namespace

QString Pictures::root()
{
    static const bool registered = [] {
        initPictureResources();
        return true;
    }();
    Q_UNUSED(registered);
    return QStringLiteral(":/korvanel/");
}

QIcon Pictures::icon(QStringView name)
{
    const QString path = picturePath(QStringLiteral("icon"), name);
    if (path.isEmpty())
        return {};
    // The start alone asks for some icons three times (the explorer's tree and
    // its two lists): each is drawn once and kept, as the pictures never
    // change while the program runs. Pixmaps belong to the GUI thread, and so
    // does this cache.
    static QHash<QString, QIcon> drawn;
    if (const auto found = drawn.constFind(path); found != drawn.constEnd())
        return *found;
    const SvgPicture picture(path);
    const QSize size = picture.size();
    if (!size.isValid())
        return {};
    QIcon result;
    result.addPixmap(QPixmap::fromImage(picture.render(size)));
    for (const int side : {16, 32}) {
        if (side < size.width() && side < size.height())
            result.addPixmap(QPixmap::fromImage(picture.render(QSize(side, side))));
    }
    drawn.insert(path, result);
    return result;
}

QIcon Pictures::icon(int id)
{
    return icon(QString::number(id));
}

QSize Pictures::iconSize(QStringView name)
{
    return svgSize(picturePath(QStringLiteral("icon"), name));
}

QPixmap Pictures::bitmap(QStringView name)
{
    const QString key = resourceKey(name);
    for (const StripResource &strip : kStrips) {
        if (!key.isEmpty() && key == strip.name) {
            const QString folder = root() + QStringLiteral("bitmap/") + key;
            return PictureStrip::fromCells(folder, strip.cells, kCellSize).pixmap();
        }
    }
    const SvgPicture picture(picturePath(QStringLiteral("bitmap"), name));
    if (!picture.isValid())
        return {};
    return QPixmap::fromImage(picture.render(picture.size()));
}

QPixmap Pictures::bitmap(QStringView name, QSize size)
{
    const SvgPicture picture(picturePath(QStringLiteral("bitmap"), name));
    if (!picture.isValid() || size.isEmpty())
        return {};
    return QPixmap::fromImage(picture.render(size));
}

PictureStrip Pictures::stockImages()
{
    return PictureStrip::fromCells(root() + QStringLiteral("stock"), kStockCells, kCellSize);
}

} // namespace frame
