/*
 * Checks the hatch-pattern preview control that ControlSite makes from its prog id. The fixture
 * writes a pattern file into a TempPrefix and sizes the site so the control's inner area is kSide
 * square. Each test sets a "file(name)" string through Pattern() and reads back the grabbed
 * picture. Fitting is checked on pixel rows and columns: the largest repeat of a pattern spans
 * kEighth pixels, so dark lines land on fixed rows counted from the lower left. Further tests
 * cover names matched without case, dashes and dots, the SOLID fill, every way a lookup can fail,
 * and the bounds on the lines and segments one paint may draw.
 */
#include "platform/cadcontrols/controlregistration.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/hatchpatternwidget.h"

#include "tempprefix.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

#include "qtprinters.h"

using namespace cadcontrols;

namespace {

// The picture's inner side: the largest repeat spans an eighth of it.
constexpr int kSide = 160;
// kEighth is 20 here, the pixel distance most expectations below are built from.
constexpr int kEighth = kSide / 8;

// The folder itself holds brackets, so the name has to be taken from the bracket pair at the end
// of a Pattern() string, not from the first one in the path.
const QString kFolder = QStringLiteral("C:\\ZONARA\\Muster (alt)\\");
const QString kFile = kFolder + QStringLiteral("eigen.pat");

// Our own patterns, each named after what it shows.
const QByteArray kPatterns = "*ZEILEN,waagrecht\n0, 0,0, 0,2.5\n"
                             "*SPALTEN,senkrecht\n90, 0,0, 0,5\n"
                             "*GITTER\n0, 0,0, 0,2.5\n90, 0,0, 0,5\n"
                             "*STRICH,Strich und Lücke\n0, 0,0, 0,4, 2,-2\n"
                             "*PUNKTE\n0, 0,0, 0,4, 0,-4\n"
                             "*SOLID,Vollfläche\n45, 0,0, 0,.125\n"
                             "*NULL\n0, 0,0, 0,0\n"
                             "*FEIN\n0, 0,0, 0,1e-9\n"
                             "*DICHT\n0, 0,0, 0,.001\n90, 0,0, 0,1\n"
                             "*KURZ\n0, 0,0, 0,1, .0005,-.0005\n"
                             "*LUECKEN\n0, 0,0, 0,1, -.001\n"
                             "*RIESIG\n1e300, 1e300,-1e300, 1e300,1e-300, 1e300,-1e-300\n";

// Gray below 96 counts as dark, while isWhite needs pure white, so grey pixels pass neither check.
bool isDark(QRgb pixel)
{
    return qGray(pixel) < 96;
}

bool isWhite(QRgb pixel)
{
    return pixel == qRgb(255, 255, 255);
}

} // namespace

class HatchPatternWidgetTest : public ::testing::Test
{
protected:
    HatchPatternWidgetTest()
    {
        // The file is in place under the prefix before any Pattern() call looks for it.
        prefix.writeFile(kFile, kPatterns);
        // EXPECT rather than ASSERT because a fatal assertion cannot stop a constructor; preview
        // may stay null, which is why every test begins with ASSERT_TRUE(preview).
        EXPECT_TRUE(site.CreateControl(kHatchPatternProgId));
        preview = site.control<HatchPatternWidget>();
        const int frame = preview ? preview->frameWidth() : 0;
        // Adding the frame on both sides leaves contentsRect exactly kSide by kSide, the size
        // every pixel index below assumes.
        site.resize(kSide + 2 * frame, kSide + 2 * frame);
        site.show();
    }

    // The inner picture after showing the pattern of our file.
    QImage picture(const QString &name)
    {
        preview->Pattern(kFile + u'(' + name + u')');
        return inner();
    }

    QImage inner() const
    {
        // Cropping to contentsRect drops the frame, and RGB32 matches the format of the filled
        // black and white images the tests compare against.
        return preview->grab().toImage().copy(preview->contentsRect()).convertToFormat(QImage::Format_RGB32);
    }

    // The dark rows of a column, or the dark columns of a row, from the top or the left.
    static QList<int> dark(const QImage &image, Qt::Orientation along, int at)
    {
        QList<int> found;
        for (int i = 0; i < kSide; ++i) {
            // Vertical walks down column at and Horizontal walks along row at; only indices below
            // kSide are read.
            if (isDark(along == Qt::Vertical ? image.pixel(at, i) : image.pixel(i, at)))
                found.append(i);
        }
        return found;
    }

    static QList<int> darkRows(const QImage &image, int x) { return dark(image, Qt::Vertical, x); }
    static QList<int> darkColumns(const QImage &image, int y) { return dark(image, Qt::Horizontal, y); }

    // Every interval-th row (or column) counted from the lower (or left) edge.
    static QList<int> every(int interval, bool fromBottom)
    {
        QList<int> lines;
        for (int at = 0; at < kSide; at += interval)
            lines.append(fromBottom ? kSide - 1 - at : at);
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    testsupport::TempPrefix prefix;
    // Members are built in declaration order, so the registration exists before the constructor
    // body creates the control, and the site is destroyed before it; the unique_ptr lets a test
    // drop the registration early.
    std::unique_ptr<ControlRegistration> registration = std::make_unique<ControlRegistration>();
    ControlSite site;
    // Stays null when CreateControl failed.
    HatchPatternWidget *preview = nullptr;
};

TEST_F(HatchPatternWidgetTest, IsMadeByItsProgIdAndKeepsItsProperties)
{
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->contentsRect().size(), QSize(kSide, kSide));
    preview->Metric(true);
    EXPECT_TRUE(preview->Metric());
    // An empty name must show the same picture as no pattern at all.
    EXPECT_EQ(inner(), picture(QString())) << "nothing shown yet";
    const QImage withMetric = picture(QStringLiteral("GITTER"));
    preview->Metric(false);
    // Metric changes after drawing, and the picture must not.
    EXPECT_EQ(inner(), withMetric) << "the units change nothing visible";
    EXPECT_EQ(preview->Pattern(), kFile + QStringLiteral("(GITTER)"));

    // Once the registration is dropped, the prog id is gone for any new site.
    registration.reset();
    ControlSite other;
    EXPECT_FALSE(other.CreateControl(kHatchPatternProgId));
    EXPECT_FALSE(other.control());
}

TEST_F(HatchPatternWidgetTest, FamiliesDrawAtTheirSpacingFittedToTheControl)
{
    ASSERT_TRUE(preview);
    // 0 degrees: rows at the spacing from the origin at the lower left, the
    // largest repeat an eighth of the picture.
    const QImage rows = picture(QStringLiteral("zeilen"));
    ASSERT_TRUE(preview->shownPattern());
    EXPECT_EQ(preview->shownPattern()->name, "ZEILEN");
    // Columns 3 and 97 both see rows 19, 39, ..., 159: one line every 20 pixels up from the bottom
    // row.
    EXPECT_EQ(darkRows(rows, 3), every(kEighth, true));
    EXPECT_EQ(darkRows(rows, 97), every(kEighth, true));
    // Row 50 lies between lines, since 159 - 50 = 109 is no multiple of 20, so it has no dark
    // pixel.
    EXPECT_TRUE(darkColumns(rows, 50).isEmpty());

    const QImage columns = picture(QStringLiteral("SPALTEN"));
    // The 90-degree family gives columns 0, 20, ..., 140 from the left edge.
    EXPECT_EQ(darkColumns(columns, 5), every(kEighth, false));
    EXPECT_TRUE(darkRows(columns, 50).isEmpty());

    // A cross: the larger spacing sets the scale, the rows come at half of it.
    const QImage cross = picture(QStringLiteral("GITTER"));
    EXPECT_EQ(darkColumns(cross, 5), every(kEighth, false));
    // The rows come every 10 pixels: 159, 149, ..., 9.
    EXPECT_EQ(darkRows(cross, 5), every(kEighth / 2, true));
}

TEST_F(HatchPatternWidgetTest, DashesLeaveGapsDotsAreDotsAndSolidFills)
{
    ASSERT_TRUE(preview);
    // The 0-degree family's first line runs along the bottom row, through the origin.
    const int bottom = kSide - 1;
    // 2 drawn, 2 gap in a spacing of 4: ten pixels each.
    const QImage dashes = picture(QStringLiteral("STRICH"));
    // The dashes cover pixels 0-9, 20-29 and so on; each is sampled away from its ends.
    for (int x : {2, 7, 22, 27, 142, 147})
        EXPECT_TRUE(isDark(dashes.pixel(x, bottom))) << x;
    for (int x : {12, 17, 32, 37, 152, 157})
        EXPECT_TRUE(isWhite(dashes.pixel(x, bottom))) << x;

    const QImage dots = picture(QStringLiteral("PUNKTE"));
    // A zero-length dash draws a dot at the start of each 20-pixel repeat, with white between.
    for (int x : {0, 20, 40, 140})
        EXPECT_TRUE(isDark(dots.pixel(x, bottom))) << x;
    for (int x : {2, 10, 18, 30})
        EXPECT_TRUE(isWhite(dots.pixel(x, bottom))) << x;
    // The dots also repeat upward, on the next line at row 139.
    EXPECT_TRUE(isDark(dots.pixel(20, bottom - 20)));

    // Lines at the fitted spacing of 20 pixels could not cover every pixel, yet the name Solid,
    // matched without case, must give a fully black picture.
    QImage black(kSide, kSide, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(picture(QStringLiteral("Solid")), black);
}

TEST_F(HatchPatternWidgetTest, WhatCannotBeFoundIsAnEmptyPicture)
{
    ASSERT_TRUE(preview);
    QImage white(kSide, kSide, QImage::Format_RGB32);
    white.fill(Qt::white);
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\kaputt.pat"), QByteArray("*A\n\0", 4));
    // The cases are an unknown name, an unclosed bracket, no bracket, an empty name, an absent
    // file, a file holding a NUL byte, and no file at all.
    for (const QString &pattern :
         {kFile + QStringLiteral("(UNBEKANNT)"), kFile + QStringLiteral("(ZEILEN"), kFile, kFile + QStringLiteral("()"),
          QStringLiteral("C:\\ZONARA\\SYS\\fehlt.pat(ZEILEN)"), QStringLiteral("C:\\ZONARA\\SYS\\kaputt.pat(A)"),
          QStringLiteral("(ZEILEN)")}) {
        // Each case first shows ZEILEN, so a white result proves the failing string cleared the
        // earlier picture.
        preview->Pattern(kFile + QStringLiteral("(ZEILEN)"));
        preview->Pattern(pattern);
        EXPECT_FALSE(preview->shownPattern()) << pattern.toStdString();
        EXPECT_EQ(inner(), white) << pattern.toStdString();
        // The string is kept as given, even when nothing could be shown.
        EXPECT_EQ(preview->Pattern(), pattern);
    }
}

TEST_F(HatchPatternWidgetTest, ZeroOrTinySpacingsEndWithinTheBoundOnWork)
{
    ASSERT_TRUE(preview);
    using namespace hatchpaintlimits;
    const struct
    {
        const char *name;
        int lines;   // at most
        int families;
    } cases[] = {
        {"NULL", 1, 1}, {"FEIN", kSide / kEighth + 1, 1}, {"DICHT", kLinesPerFamily + kSide, 2},
        {"KURZ", kLinesPerFamily, 1}, {"LUECKEN", kLinesPerFamily, 1}, {"RIESIG", kLinesPerFamily, 1},
    };
    for (const auto &c : cases) {
        picture(QString::fromLatin1(c.name));
        ASSERT_TRUE(preview->shownPattern()) << c.name;
        EXPECT_EQ(preview->shownPattern()->families.size(), c.families) << c.name;
        // lastPaintCount() reports the lines and segments of the paint that picture() just
        // grabbed.
        const HatchPaintCount count = preview->lastPaintCount();
        EXPECT_LE(count.lines, c.lines) << c.name;
        EXPECT_LE(count.segments, kSegmentsPerPaint) << c.name;
    }
    // The dense family stops at its line bound, the short dashes at the segment bound.
    picture(QStringLiteral("DICHT"));
    // The dense family is cut off at kLinesPerFamily, and the 90-degree family adds its 160 / 20 =
    // 8 lines.
    EXPECT_EQ(preview->lastPaintCount().lines, kLinesPerFamily + kSide / kEighth);
    picture(QStringLiteral("KURZ"));
    // A 1-unit repeat split into two .0005 steps gives so many segments per line that the count
    // reaches the cap exactly.
    EXPECT_EQ(preview->lastPaintCount().segments, kSegmentsPerPaint);
}
