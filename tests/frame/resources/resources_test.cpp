/*
 * Checks that every picture resource class loads a non-empty picture of its expected kind and
 * size, that lookups through frame::Pictures ignore case and reject unknown or path-like names,
 * and that tool-bar strips hand out cell n as image n counted from one. The two load overloads
 * turn an icon resource or a bitmap resource into one Loaded record, so a single parameterised
 * test can check both kinds through the same fields. Each ResourceCase carries a factory lambda
 * built by the CASE macro, and the suite is instantiated over kResources with the class name as
 * the test name. The strip tests compare cells pixel for pixel against SVG files rendered by
 * frame::renderSvg at 16×16.
 */
#include "frame/resources/pictures.h"
#include "frame/resources/resourceclasses.h"
#include "gui/svgpicture.h"

#include <QPainter>

#include <functional>
#include <type_traits>

#include <gtest/gtest.h>

namespace {

// Records which load overload produced a Loaded value, so a class that derives from the other base
// is caught even when its size matches.
enum class Kind { Icon, Bitmap };

// Common result of both load overloads; size is what the class declares, image is what it actually
// draws.
struct Loaded
{
    Kind kind;
    QSize size;
    QImage image; // the picture at its own size
};

// The icon is rendered at the size the class reports, so the later image-size check compares the
// pixmap actually produced with the declared size.
Loaded load(const KvIcon &resource)
{
    return {Kind::Icon, resource.size(), resource.icon().pixmap(resource.size()).toImage()};
}

// A bitmap resource has a single pixmap, so it is converted as it stands.
Loaded load(const KvBitmap &resource)
{
    return {Kind::Bitmap, resource.size(), resource.pixmap().toImage()};
}

// Returns true at the first pixel whose alpha is non-zero and false for a fully transparent or 0×0
// image; after the ARGB32 conversion, an image in a format without alpha has only opaque pixels
// and so always counts as inked.
bool hasInk(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0)
                return true;
    return false;
}

// Brings pixmaps to one format so that QImage equality, which also compares formats, compares
// pixels only.
QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// One row of the parameter table: the class name, how to load it, and the kind and size expected.
struct ResourceCase
{
    const char *name;
    // The resource is constructed only when the test body calls this, so a failure to load is
    // reported against that case.
    std::function<Loaded()> create;
    Kind kind;
    QSize size;
};

// Lets gtest print a case by its name in failure messages instead of as raw bytes.
std::ostream &operator<<(std::ostream &out, const ResourceCase &c)
{
    return out << c.name;
}

// Stringises the class name for the test name and builds a lambda that constructs a temporary of
// the class; overload resolution then picks load by its base, so a KvIcon subclass yields
// Kind::Icon. For example CASE(ICOINFO, Icon, 16, 16) becomes {"ICOINFO", [] { return
// load(ICOINFO()); }, Kind::Icon, QSize(16, 16)}.
#define CASE(Class, kind, w, h) ResourceCase{#Class, [] { return load(Class()); }, Kind::kind, QSize(w, h)}

// Every resource class with the kind and size its users rely on.
const ResourceCase kResources[] = {
    CASE(ICOPM_TABELLEN, Icon, 32, 32),
    CASE(ICOPM_TEXTE, Icon, 32, 32),
    CASE(ICOPM_MULTIMEDIA, Icon, 32, 32),
    CASE(ICOPM_SACHDATEN, Icon, 32, 32),
    CASE(ICOACADMAP, Icon, 32, 32),
    CASE(ICOPM_RASTER, Icon, 32, 32),
    CASE(ICOPROJEKTOPEN, Icon, 32, 32),
    CASE(ICOPROJEKTCLOSED, Icon, 32, 32),
    CASE(ICOPROJEKTLADEN_FRM, Icon, 32, 32),
    CASE(ICOPM_EXPLORER, Icon, 32, 32),
    CASE(ICOZEICHNUNG, Icon, 32, 32),
    CASE(ICOZEICHNUNGENOFFEN, Icon, 32, 32),
    CASE(ICOZEICHNUNGENGESCHLOSSEN, Icon, 32, 32),
    CASE(ICOMM, Icon, 32, 32),
    CASE(ICOMMOFFEN, Icon, 32, 32),
    CASE(ICOMMGESCHLOSSEN, Icon, 32, 32),
    CASE(ICORASTER, Icon, 32, 32),
    CASE(ICORASTEROFFEN, Icon, 32, 32),
    CASE(ICORASTERGESCHLOSSEN, Icon, 32, 32),
    CASE(ICOSACHDAT, Icon, 32, 32),
    CASE(ICOSACHDATOFFEN, Icon, 32, 32),
    CASE(ICOSACHDATGESCHLOSSEN, Icon, 32, 32),
    CASE(ICOTABELLEN, Icon, 32, 32),
    CASE(ICOTABELLENOFFEN, Icon, 32, 32),
    CASE(ICOTABELLENGESCHLOSSEN, Icon, 32, 32),
    CASE(ICOTEXTE, Icon, 32, 32),
    CASE(ICOTEXTEOFFEN, Icon, 32, 32),
    CASE(ICOTEXTEGESCHLOSSEN, Icon, 32, 32),
    CASE(ICOFLAECHE, Icon, 16, 16),
    CASE(ICOFLPULI, Icon, 16, 16),
    CASE(ICOLINIE, Icon, 16, 16),
    CASE(ICOPUNKT, Icon, 16, 16),
    CASE(ICOFLBILFLAECHE, Icon, 16, 16),
    CASE(ICOFLBILGRUPPE, Icon, 16, 16),
    CASE(BMPTOOLBAR_EMPTYSHELLMENU, Bitmap, 2160, 16),
    CASE(AAAAPPICO, Icon, 64, 64),
    CASE(ICOINFO, Icon, 16, 16),
    CASE(ICOQUESTION, Icon, 16, 16),
    CASE(ICONEU_FRM, Icon, 32, 32),
    CASE(ICOOBJVERWPUNKT, Icon, 64, 64),
    CASE(BMPOBJVERWLINIE, Bitmap, 64, 64),
    CASE(BMPOVFLAECHE1, Bitmap, 64, 64),
    CASE(BMPARROWDOWN, Bitmap, 16, 16),
    CASE(BMPOVSYMGESCHL, Bitmap, 48, 48),
    CASE(BMPOVSYMOFFECK, Bitmap, 64, 64),
    CASE(BMPOVSYMOFFOHNEECK, Bitmap, 64, 64),
    CASE(BMPOVDARSTFLFUELL, Bitmap, 64, 64),
    CASE(BMPOVDARSTFLSCHRAFF, Bitmap, 64, 64),
    CASE(BMPOVDARSTFLBLOCK, Bitmap, 64, 64),
    CASE(BMPOVDARSTFLVPOLY, Bitmap, 64, 64),
    CASE(BMPOVDARSTFLBRSCHM, Bitmap, 64, 64),
    CASE(BMPOVDARSTFLBRUMSIG, Bitmap, 64, 64),
    CASE(BMPOVDARSTFLBRUMGRENZ, Bitmap, 64, 64),
    CASE(BMPOVDARSTFLBRRSPOLY, Bitmap, 64, 64),
    CASE(BMPOVDARSTFL_HF, Bitmap, 64, 64),
    CASE(BMPOVDARSTLINIE, Bitmap, 32, 32),
    CASE(BMPOVDARSTDOPPPOLY, Bitmap, 64, 64),
    CASE(BMPOVDARSTDOPPPOLYLI, Bitmap, 64, 64),
    CASE(BMPOVDARSTDREIPOLYLI, Bitmap, 64, 64),
    CASE(BMPOVDARSTPOLYBLOCK, Bitmap, 64, 64),
    CASE(BMPOVDARSTLINIEBLOCK, Bitmap, 32, 32),
    CASE(BMPOVDARSTLINIESTP, Bitmap, 32, 32),
    CASE(MYICON, Icon, 32, 32),
    CASE(AICOZONARA, Icon, 32, 32),
    CASE(ICODIRSEL, Icon, 32, 32),
    CASE(ICOLAYER, Icon, 16, 16),
    CASE(ICOLAYER1, Icon, 16, 16),
    CASE(ICOLAYER2, Icon, 16, 16),
    CASE(ICOOBJVERWFLAECHE, Icon, 64, 64),
    CASE(ICOOBJVERWLINIE, Icon, 64, 64),
    CASE(BMP_TOOLBAR16_16, Bitmap, 32, 16),
    CASE(ICODRAG, Bitmap, 32, 32),
    CASE(BMPOBJVERWFLAECHE, Bitmap, 64, 64),
    CASE(BMPOBJVERWPUNKT, Bitmap, 64, 64),
};

#undef CASE

// Empty fixture that only binds the parameter type for TEST_P.
class ResourceClassTest : public ::testing::TestWithParam<ResourceCase>
{
};

// The declared size and the drawn image size are checked separately, so a class that reports one
// size but draws another fails.
TEST_P(ResourceClassTest, LoadsItsPictureOfTheGivenKindAndSize)
{
    const ResourceCase &c = GetParam();
    const Loaded loaded = c.create();
    EXPECT_EQ(loaded.kind, c.kind);
    EXPECT_EQ(loaded.size, c.size);
    // ASSERT stops the case here, so a null image does not go on to produce misleading size and
    // ink failures.
    ASSERT_FALSE(loaded.image.isNull());
    EXPECT_EQ(loaded.image.size(), c.size);
    // Catches a picture that loads at the right size but is fully transparent.
    EXPECT_TRUE(hasInk(loaded.image)) << "the picture is empty";
}

// Names each instance after its class, e.g.
// AllClasses/ResourceClassTest.LoadsItsPictureOfTheGivenKindAndSize/ICOINFO; gtest accepts only
// letters, digits and underscores, which the class identifiers satisfy.
INSTANTIATE_TEST_SUITE_P(AllClasses, ResourceClassTest, ::testing::ValuesIn(kResources),
                         [](const auto &info) { return std::string(info.param.name); });

// A 32×32 icon must also offer 16×16, and its 16×16 pixmap must equal the SVG rendered directly at
// 16×16; the exact comparison rejects a small image made by scaling down the 32×32 one.
TEST(Pictures, IconsLargerThanAListHoldACrispSmallImage)
{
    const QIcon icon = ICOPM_TABELLEN().icon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    const QImage small = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    // Joining root() with a relative path without a separator relies on root() ending in one.
    const QImage drawn = frame::renderSvg(frame::Pictures::root() + QStringLiteral("icon/icopm_tabellen.svg"), QSize(16, 16))
                             .convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(small, drawn);
}

// Four spellings of one name must give the same pixels as the class's own icon; the bitmap lookups
// show the same holds for bitmaps, down to the full 2160×16 strip.
TEST(Pictures, NamesMatchWithoutRegardToCase)
{
    const QImage reference = argb(AAAAPPICO().icon().pixmap(64, 64));
    for (const char16_t *name : {u"AAAAppIco", u"AAAAPPICO", u"aaaappico", u"aAaApPiCo"}) {
        const QIcon icon = frame::Pictures::icon(name);
        ASSERT_FALSE(icon.isNull()) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(argb(icon.pixmap(64, 64)), reference) << QString::fromUtf16(name).toStdString();
    }
    EXPECT_FALSE(frame::Pictures::bitmap(u"bmparrowdown").isNull());
    EXPECT_EQ(frame::Pictures::bitmap(u"BmpToolbar_EmptyShellMenu").size(), QSize(2160, 16));
}

// The MYICON class loads the resource named ICON, and no resource is named MYICON, so here the
// class name is not the lookup key.
TEST(Pictures, MyIconLoadsTheResourceNamedIcon)
{
    EXPECT_EQ(argb(MYICON().icon().pixmap(32, 32)), argb(frame::Pictures::icon(u"ICON").pixmap(32, 32)));
    EXPECT_TRUE(frame::Pictures::icon(u"MYICON").isNull());
}

// The integer overload of Pictures::icon finds the numbered icon, while iconSize takes the same
// number as the text "101".
TEST(Pictures, TheNumberedProgramIcon)
{
    const QIcon icon = frame::Pictures::icon(101);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(frame::Pictures::iconSize(u"101"), QSize(32, 32));
    EXPECT_TRUE(hasInk(icon.pixmap(32, 32).toImage()));
}

// Empty, unknown, relative-path and extension-bearing names all give a null icon, a null bitmap
// and an invalid size, so lookups accept only bare resource names and never paths into the picture
// folder.
TEST(Pictures, UnknownOrMalformedNamesGiveNothing)
{
    for (const char16_t *name : {u"", u"ICONOTTHERE", u"../icon/icoinfo", u"icon/icoinfo", u"ICOINFO.svg"}) {
        EXPECT_TRUE(frame::Pictures::icon(name).isNull()) << QString::fromUtf16(name).toStdString();
        EXPECT_TRUE(frame::Pictures::bitmap(name).isNull()) << QString::fromUtf16(name).toStdString();
        EXPECT_FALSE(frame::Pictures::iconSize(name).isValid()) << QString::fromUtf16(name).toStdString();
    }
}

// ICODRAG is a bitmap despite its prefix: the static_asserts fix its base at compile time, and
// each lookup finds only resources of its own kind in both directions.
TEST(Pictures, IconsAndBitmapsAreResourcesOfDifferentKinds)
{
    static_assert(std::is_base_of_v<KvBitmap, ICODRAG>);
    static_assert(!std::is_base_of_v<KvIcon, ICODRAG>);
    EXPECT_EQ(ICODRAG().size(), QSize(32, 32));
    EXPECT_TRUE(frame::Pictures::icon(u"ICODRAG").isNull());
    EXPECT_TRUE(frame::Pictures::bitmap(u"ICOINFO").isNull());
}

// ---- tool-bar strips ----

// A strip whose cell n is filled with a colour made from n.
QPixmap numberedStrip(int count, QSize cell)
{
    // The strip is count cells wide and each cell is painted in full, left to right, with the
    // colour (n, 255 - n, 7), e.g. cell 135 is (135, 120, 7); both channels stay within 0..255
    // only while count is at most 255.
    QImage image(cell.width() * count, cell.height(), QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int n = 1; n <= count; ++n)
        painter.fillRect((n - 1) * cell.width(), 0, cell.width(), cell.height(), QColor(n, 255 - n, 7));
    // Painting must be finished before the image is read into a pixmap.
    painter.end();
    return QPixmap::fromImage(image);
}

// 135 cells of 16 pixels make a 2160-pixel strip; checking both corners of each sampled cell
// catches an off-by-one cut, which would show a neighbour's colour at one corner. Indices 0, 136
// and -1 fall outside 1..135 and give null pixmaps.
TEST(PictureStrip, ImageNIsCellNCountedFromOne)
{
    const frame::PictureStrip strip(numberedStrip(135, QSize(16, 16)), QSize(16, 16));
    ASSERT_EQ(strip.count(), 135);
    for (const int n : {1, 2, 4, 15, 102, 126, 135}) {
        const QImage image = argb(strip.image(n));
        ASSERT_EQ(image.size(), QSize(16, 16)) << n;
        EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(n, 255 - n, 7)) << n;
        EXPECT_EQ(QColor(image.pixel(15, 15)), QColor(n, 255 - n, 7)) << n;
    }
    EXPECT_TRUE(strip.image(0).isNull());
    EXPECT_TRUE(strip.image(136).isNull());
    EXPECT_TRUE(strip.image(-1).isNull());
}

// A strip to test, the folder of its cell SVGs relative to Pictures::root(), and the cell numbers
// the program draws from it.
struct StripCase
{
    const char *strip;
    QString folder;
    std::vector<int> drawn;
};

// The main tool bar's images and the data-window tool bar's stock images.
const StripCase kStrips[] = {
    {"main", QStringLiteral("bitmap/bmptoolbar_emptyshellmenu"), {1, 4, 5, 6, 15, 37, 72, 102, 106, 110, 123, 125, 126}},
    {"stock", QStringLiteral("stock"), {3, 100, 121, 31, 129, 127, 128, 130, 131, 132, 126}},
};

// "main" cuts the tool-bar bitmap resource into 16×16 cells; any other case uses the stock images
// of the data-window tool bar.
frame::PictureStrip stripOf(const StripCase &c)
{
    if (std::string(c.strip) == "main")
        return frame::PictureStrip(BMPTOOLBAR_EMPTYSHELLMENU().pixmap(), QSize(16, 16));
    return frame::Pictures::stockImages();
}

// Each drawn cell must have its own SVG, that SVG must have ink, and the strip image must match it
// exactly; for example main cell 4 is read from root +
// "bitmap/bmptoolbar_emptyshellmenu/cell004.svg".
TEST(PictureStrip, EachImageUsedIsItsOwnCellPicture)
{
    for (const StripCase &c : kStrips) {
        const frame::PictureStrip strip = stripOf(c);
        for (const int n : c.drawn) {
            const QString cell = frame::Pictures::root() + c.folder + QLatin1Char('/') + frame::PictureStrip::cellFileName(n);
            const QImage expected = frame::renderSvg(cell, QSize(16, 16)).convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(expected.isNull()) << c.strip << " cell " << n << " has no picture";
            EXPECT_TRUE(hasInk(expected)) << c.strip << " cell " << n;
            EXPECT_EQ(argb(strip.image(n)), expected) << c.strip << " image " << n;
        }
    }
}

// Sampled cells that are not in the main strip's drawn list stay fully transparent; the main strip
// has 135 cells and the stock strip 132.
TEST(PictureStrip, CellsWithoutAPictureStayTransparent)
{
    const frame::PictureStrip main(BMPTOOLBAR_EMPTYSHELLMENU().pixmap(), QSize(16, 16));
    EXPECT_EQ(main.count(), 135);
    for (const int n : {2, 3, 7, 100, 124, 127, 135})
        EXPECT_FALSE(hasInk(main.image(n).toImage())) << n;
    EXPECT_EQ(frame::Pictures::stockImages().count(), 132);
}

// Three missing cells of 16×16 still make a 48×16 pixmap, and cell file names are zero-padded to
// three digits.
TEST(PictureStrip, BuildsFromAFolderOfCells)
{
    // A missing folder gives a transparent strip of the requested length.
    const frame::PictureStrip empty = frame::PictureStrip::fromCells(QStringLiteral(":/no/such/folder"), 3, QSize(16, 16));
    EXPECT_EQ(empty.pixmap().size(), QSize(48, 16));
    EXPECT_FALSE(hasInk(empty.pixmap().toImage()));
    EXPECT_EQ(frame::PictureStrip::cellFileName(4), QStringLiteral("cell004.svg"));
    EXPECT_EQ(frame::PictureStrip::cellFileName(126), QStringLiteral("cell126.svg"));
}

} // namespace
