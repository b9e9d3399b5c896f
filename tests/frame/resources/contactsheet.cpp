// Renders every picture of the program into one PNG so the set can be judged
// at a glance: each at its own size, at 16 px, and both enlarged pixel by
// pixel; the tool-bar cells at 16 px and enlarged.
// Usage: frame_resources_contactsheet <out.png>

#include "frame/resources/pictures.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QToolBar>
#include <QTreeWidget>

namespace {

constexpr int kTileWidth = 220;
constexpr int kColumns = 6;
constexpr int kGap = 6;
const QColor kBackground(0xf0, 0xf0, 0xf0);

struct Tile
{
    QString label;
    QList<QPixmap> views;
};

QStringList resourceNames(const QString &kind)
{
    QStringList names;
    for (const QFileInfo &info : QDir(frame::Pictures::root() + kind).entryInfoList(QDir::Files, QDir::Name))
        names << info.completeBaseName().toUpper();
    return names;
}

QPixmap enlarged(const QPixmap &pixmap, int factor)
{
    return pixmap.scaled(pixmap.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool hasInk(const QPixmap &pixmap)
{
    const QImage pixels = pixmap.toImage();
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(pixels.pixel(x, y)) != 0)
                return true;
    return false;
}

// Lays tiles out in rows under a heading; returns the y below the section.
int drawSection(QPainter &painter, int y, const QString &heading, const QList<Tile> &tiles, int columns = kColumns)
{
    QFont font = painter.font();
    font.setPointSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(12, y + 16, heading);
    font.setBold(false);
    font.setPointSize(7);
    painter.setFont(font);
    y += 26;
    const int tileWidth = (kColumns * kTileWidth) / columns;
    int rowHeight = 0;
    int column = 0;
    for (const Tile &tile : tiles) {
        const int x = 8 + column * tileWidth;
        int pictureHeight = 16;
        for (const QPixmap &view : tile.views)
            pictureHeight = qMax(pictureHeight, view.height());
        const QRect box(x, y, tileWidth - 8, pictureHeight + 2 * kGap + 16);
        painter.fillRect(box, Qt::white);
        painter.setPen(QColor(0xd0, 0xd0, 0xd0));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        int vx = x + kGap;
        for (const QPixmap &view : tile.views) {
            painter.drawPixmap(vx, y + kGap, view);
            vx += view.width() + kGap;
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + kGap, y + pictureHeight + kGap + 2, tileWidth - 16, 14), Qt::AlignLeft, tile.label);
        rowHeight = qMax(rowHeight, box.height());
        if (++column == columns) {
            column = 0;
            y += rowHeight + 8;
            rowHeight = 0;
        }
    }
    return y + (column ? rowHeight + 8 : 0) + 8;
}

QList<Tile> iconTiles(int side)
{
    QList<Tile> tiles;
    for (const QString &name : resourceNames(QStringLiteral("icon"))) {
        const QSize size = frame::Pictures::iconSize(name);
        if (size.width() != side)
            continue;
        const QIcon icon = frame::Pictures::icon(name);
        const QPixmap full = icon.pixmap(size);
        const QPixmap small = icon.pixmap(16, 16);
        Tile tile{name, {full}};
        if (side == 32)
            tile.views << enlarged(full, 2);
        if (side > 16)
            tile.views << small;
        tile.views << enlarged(small, 4);
        tiles.append(tile);
    }
    return tiles;
}

QList<Tile> bitmapTiles()
{
    QList<Tile> tiles;
    for (const QString &name : resourceNames(QStringLiteral("bitmap"))) {
        const QPixmap bitmap = frame::Pictures::bitmap(name);
        Tile tile{name, {bitmap}};
        if (bitmap.width() <= 32 && bitmap.height() <= 32)
            tile.views << enlarged(bitmap, 64 / bitmap.height());
        tiles.append(tile);
    }
    return tiles;
}

QList<Tile> stripTiles(const frame::PictureStrip &strip, const QString &prefix)
{
    QList<Tile> tiles;
    for (int n = 1; n <= strip.count(); ++n) {
        const QPixmap image = strip.image(n);
        if (hasInk(image))
            tiles.append({prefix + QString::number(n), {image, enlarged(image, 4)}});
    }
    return tiles;
}

// A tool bar as the windows show it: image numbers in order, 0 a separator.
QPixmap toolBar(const frame::PictureStrip &strip, const QList<int> &images)
{
    QToolBar bar;
    bar.setIconSize(QSize(16, 16));
    for (const int n : images) {
        if (n == 0)
            bar.addSeparator();
        else
            bar.addAction(QIcon(strip.image(n)), QString::number(n));
    }
    bar.adjustSize();
    return bar.grab();
}

// The project explorer's tree with its small images.
QPixmap explorerTree()
{
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.setIconSize(QSize(16, 16));
    tree.resize(260, 250);
    const auto add = [](QTreeWidgetItem *parent, const char *icon, const QString &text) {
        auto *item = new QTreeWidgetItem(parent, {text});
        item->setIcon(0, frame::Pictures::icon(QString::fromLatin1(icon)));
        return item;
    };
    auto *open = new QTreeWidgetItem(&tree, {QStringLiteral("B-Plan Nr. 12 \"Am Mühlbach\"")});
    open->setIcon(0, frame::Pictures::icon(u"ICOPROJEKTOPEN"));
    add(open, "ICOZEICHNUNGENOFFEN", QStringLiteral("Zeichnungen"));
    add(open, "ICORASTERGESCHLOSSEN", QStringLiteral("Rasterdaten"));
    add(open, "ICOSACHDATGESCHLOSSEN", QStringLiteral("Sachdaten"));
    add(open, "ICOTEXTEGESCHLOSSEN", QStringLiteral("Texte"));
    add(open, "ICOTABELLENGESCHLOSSEN", QStringLiteral("Tabellen"));
    add(open, "ICOMMGESCHLOSSEN", QStringLiteral("Multimedia"));
    auto *closed = new QTreeWidgetItem(&tree, {QStringLiteral("FNP Änderung 7")});
    closed->setIcon(0, frame::Pictures::icon(u"ICOPROJEKTCLOSED"));
    tree.expandAll();
    return tree.grab();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("contactsheet.png");

    QImage sheet(16 + kColumns * kTileWidth, 6000, QImage::Format_ARGB32);
    sheet.fill(kBackground);
    QPainter painter(&sheet);
    int y = 4;
    y = drawSection(painter, y, QStringLiteral("Symbole 16×16"), iconTiles(16), 12);
    y = drawSection(painter, y, QStringLiteral("Symbole 32×32"), iconTiles(32), 5);
    y = drawSection(painter, y, QStringLiteral("Symbole 64×64"), iconTiles(64), 6);
    y = drawSection(painter, y, QStringLiteral("Bitmaps"), bitmapTiles(), 8);
    const QPixmap toolbar = frame::Pictures::bitmap(u"BMPTOOLBAR_EMPTYSHELLMENU");
    y = drawSection(painter, y, QStringLiteral("Werkzeugleiste des Hauptmenüs"),
                    stripTiles(frame::PictureStrip(toolbar, QSize(16, 16)), QStringLiteral("Bild ")), 12);
    y = drawSection(painter, y, QStringLiteral("Standardbilder der Datenfenster"),
                    stripTiles(frame::Pictures::stockImages(), QStringLiteral("Standard ")), 12);
    painter.drawText(12, y + 16, QStringLiteral("Im Einsatz: Werkzeugleisten und Projektbaum"));
    y += 26;
    painter.drawPixmap(8, y, toolBar(frame::PictureStrip(toolbar, QSize(16, 16)),
                                     {5, 0, 102, 4, 123, 0, 106, 15, 0, 1, 0, 37, 0, 6, 0, 110, 0, 0, 126, 0, 0, 125, 72}));
    painter.drawPixmap(8, y + 40, toolBar(frame::Pictures::stockImages(), {3, 100, 121, 0, 31, 0, 129, 127, 128, 130, 0, 131, 132, 126}));
    const QPixmap tree = explorerTree();
    painter.drawPixmap(8, y + 80, tree);
    y += 80 + tree.height() + 8;
    painter.end();
    sheet.copy(0, 0, sheet.width(), y).save(out);
    return 0;
}
