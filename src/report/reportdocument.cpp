/*
 * Lays out a report's lines as one table on A4 pages, measured in pixels at 96 dpi, and paints
 * those pages on any paged device. The constructor splits the body's width among the columns by
 * their relative widths. It then measures each line by wrapping every cell to its column with
 * fonts measured on a fixed 96-dpi image, and records the first line of each page. Measuring and
 * painting both build cells through cellsOf, wrapped and cellWidth, so the heights used to break
 * pages match the text that is drawn. paint scales the page units to the device and draws the
 * head, foot, caption row and that page's lines for each page.
 */
#include "report/reportdocument.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>

namespace report {

namespace {

// The pages are laid out in pixels of 96 dots per inch, whatever the device.
constexpr qreal kLayoutDpi = 96.0;

constexpr qreal mm(qreal millimetres)
{
    return millimetres * kLayoutDpi / 25.4;
}

// Converts typographic points (1/72 inch) to layout pixels: 72 pt is 96 pixels and 8.5 pt is about
// 11.33.
constexpr qreal points(qreal pt)
{
    return pt * kLayoutDpi / 72.0;
}

constexpr qreal kMarginLeft = mm(20);
constexpr qreal kMarginRight = mm(15);
constexpr qreal kMarginTop = mm(12);
constexpr qreal kMarginBottom = mm(12);
constexpr qreal kHeadHeight = mm(16);
constexpr qreal kFootHeight = mm(9);
constexpr qreal kIndentStep = mm(6);
constexpr qreal kCellPadding = 3;
constexpr qreal kBorder = 0.3;

const QColor kBorderColour(0xa0, 0xa6, 0xb0);
const QColor kCaptionShade(0xe4, 0xe8, 0xee);
const QColor kHeadingShade(0xf1, 0xf3, 0xf6);
const QColor kGroupSumShade(0xf6, 0xf7, 0xf9);

// A4 is 210 by 297 mm, about 793.7 by 1122.5 layout pixels upright; landscape swaps the two sides.
QSizeF sheetSize(bool landscape)
{
    return landscape ? QSizeF(mm(297), mm(210)) : QSizeF(mm(210), mm(297));
}

// What is left for the table once the margins, head and foot are taken off. Upright this is 175 by
// 248 mm, about 661.4 by 937.3 pixels.
QSizeF bodySize(const QSizeF &page)
{
    return {page.width() - kMarginLeft - kMarginRight,
            page.height() - kMarginTop - kMarginBottom - kHeadHeight - kFootHeight};
}

const QString kFontFamily = QStringLiteral("DejaVu Sans");

QFont font(qreal pt, bool bold = false)
{
    QFont f(kFontFamily);
    // The size is set in whole pixels, so 8.5 pt becomes qRound(11.33) = 11 pixels, and the
    // device's resolution does not change it again.
    f.setPixelSize(qRound(points(pt)));
    f.setBold(bold);
    // Letter spacing keeps the shaper from joining "fl" and "fi" into one
    // glyph, so that text copied or searched in a PDF reads as written.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 32); // the least Qt keeps (1/64 steps)
    return f;
}

// A device of the layout's resolution: the fonts are measured at 96 dpi on
// every machine, so the pages break in the same places everywhere.
QPaintDevice &layoutDevice()
{
    // Built once on first use and shared by every document; 96 dpi rounds to 3780 dots per metre.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(kLayoutDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

Qt::Alignment alignmentOf(ColumnAlignment alignment)
{
    switch (alignment) {
    case ColumnAlignment::Right:
        return Qt::AlignRight;
    case ColumnAlignment::Center:
        return Qt::AlignHCenter;
    case ColumnAlignment::Left:
        break;
    }
    // Left falls through to here, so any value the switch does not return for also aligns left.
    return Qt::AlignLeft;
}

} // namespace

ReportDocument::ReportDocument(const ReportDefinition &definition, const QList<ReportLine> &lines,
                               const PageTexts &texts)
    : mLandscape(definition.landscape)
    , mPage(sheetSize(definition.landscape))
    , mDefinition(definition)
    , mLines(lines)
    , mTexts(texts)
    , mFont(font(8.5))
    , mBold(font(8.5, true))
    , mMetrics(mFont, &layoutDevice())
    , mBoldMetrics(mBold, &layoutDevice())
    , mLineSpacing(std::max(mMetrics.lineSpacing(), mBoldMetrics.lineSpacing()))
{
    // The columns share the body's width by their widths.
    const qreal bodyWidth = bodySize(mPage).width();
    // Right edges are running sums of the relative widths over this total. Widths 10 and 30 on a
    // 661.4 wide body give edges 0, 165.35 and 661.4, so mColumnLeft holds one entry more than
    // there are columns.
    int widths = 0;
    for (const ReportColumn &column : std::as_const(mDefinition.columns))
        widths += column.width;
    mColumnLeft.push_back(0);
    int sofar = 0;
    for (const ReportColumn &column : std::as_const(mDefinition.columns)) {
        sofar += column.width;
        // When the widths sum to zero, every edge after the first lies at the body's right edge.
        mColumnLeft.push_back(widths > 0 ? bodyWidth * sofar / widths : bodyWidth);
    }

    // Each line's height, and the pages: under the caption row as many lines as fit.
    mCaptionHeight = heightOf(-1);
    // Heights need mColumnLeft, because wrapping depends on each cell's width, so the edges must
    // be computed first.
    mLineHeight.reserve(size_t(mLines.size()));
    for (int line = 0; line < mLines.size(); ++line)
        mLineHeight.push_back(heightOf(line));
    // Each page repeats the caption row, so only the rest of the body holds lines.
    const qreal room = bodySize(mPage).height() - mCaptionHeight;
    mPageStart.push_back(0);
    qreal used = 0;
    for (int line = 0; line < mLines.size(); ++line) {
        if (used > 0 && used + mLineHeight[size_t(line)] > room) {
            mPageStart.push_back(line);
            used = 0;
        }
        used += mLineHeight[size_t(line)];
    }
}

ReportDocument::~ReportDocument() = default;

int ReportDocument::pageCount() const
{
    return int(mPageStart.size());
}

QList<ReportDocument::Cell> ReportDocument::cellsOf(int index) const
{
    const QList<ReportColumn> &columns = mDefinition.columns;
    const int count = int(columns.size());
    QList<Cell> cells;
    // The caption row: one bold cell per column with the column's caption and alignment.
    if (index < 0) {
        for (int c = 0; c < count; ++c)
            cells.append({c, 1, columns[c].caption, alignmentOf(columns[c].alignment), true, 0});
        return cells;
    }
    const ReportLine &line = mLines[index];
    switch (line.kind) {
    case ReportLine::Kind::GroupHeading:
        // A heading is a single bold cell across every column; its text is the line's first cell,
        // or empty when the line has none.
        cells.append({0, count, line.cells.value(0), Qt::AlignLeft, true, 0});
        return cells;
    case ReportLine::Kind::GroupSum:
    case ReportLine::Kind::Total: {
        // The caption takes the cells before the first sum.
        int span = 1;
        // The caption spans every leading column whose cell is empty. With four columns and cells
        // "Summe", "", "", "12.50", the span is 3 and one more cell follows for column 3.
        while (span < count && line.cells.value(span).isEmpty())
            ++span;
        cells.append({0, span, line.cells.value(0), Qt::AlignLeft, true, 0});
        for (int c = span; c < count; ++c)
            cells.append({c, 1, line.cells.value(c), alignmentOf(columns[c].alignment), true, 0});
        return cells;
    }
    case ReportLine::Kind::Row:
        break;
    }
    // Row cells are bold only in an indenting column whose text had no leading tab.
    for (int c = 0; c < count; ++c) {
        const int indent = line.indents.value(c);
        cells.append({c, 1, line.cells.value(c), alignmentOf(columns[c].alignment), columns[c].indent && indent == 0,
                      indent});
    }
    return cells;
}

qreal ReportDocument::cellWidth(const Cell &cell) const
{
    const qreal width = mColumnLeft[size_t(cell.first + cell.span)] - mColumnLeft[size_t(cell.first)];
    // Padding comes off both sides and each indent step off the left. A 100 wide cell with indent
    // 2 keeps 100 - 6 - 45.35 = 48.65. Never below 1, so wrapping always gets a positive width.
    return std::max<qreal>(1, width - 2 * kCellPadding - cell.indent * kIndentStep);
}

// A cell's text broken into the lines its column holds, at word boundaries
// where it can (at any letter where a word alone is too long).
QStringList ReportDocument::wrapped(const Cell &cell) const
{
    const qreal width = cellWidth(cell);
    // Single-line text that fits is returned as it stands, without a text layout; text with a
    // newline always goes through the layout.
    if (!cell.text.contains(u'\n') && (cell.bold ? mBoldMetrics : mMetrics).horizontalAdvance(cell.text) <= width)
        return {cell.text};
    QTextLayout layout(cell.text, cell.bold ? mBold : mFont, &layoutDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Each line is trimmed, so the spaces where the text broke do not shift its alignment.
        lines.append(cell.text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    // An empty result still counts as one empty line, so every cell takes at least one line of
    // height.
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

qreal ReportDocument::heightOf(int line) const
{
    qsizetype most = 1;
    for (const Cell &cell : cellsOf(line))
        most = std::max(most, wrapped(cell).size());
    // The tallest cell decides: with a line spacing of 13 and a cell wrapped to 3 lines, the
    // height is 3 * 13 + 6 = 45. It is at least one line even when there are no cells.
    return most * mLineSpacing + 2 * kCellPadding;
}

void ReportDocument::prepare(QPagedPaintDevice &device) const
{
    // Zero margins, and the full page on a printer, put the painter's origin at the sheet's
    // corner, where the layout's margins are measured from.
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(mLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setFullPage(true);
}

void ReportDocument::paint(QPagedPaintDevice &device) const
{
    QPainter painter(&device);
    // If the painter could not begin on the device, nothing is painted and no page is added.
    if (!painter.isActive())
        return;
    // The smaller ratio keeps the page's proportions and fits the sheet. For example, a device
    // 9921 pixels wide over a 793.7 wide page gives a scale of 12.5.
    const qreal scale = qMin(device.width() / mPage.width(), device.height() / mPage.height());
    const int pages = pageCount();
    for (int page = 0; page < pages; ++page) {
        // The painter begins on the first sheet, so a new sheet is needed only from the second
        // page on.
        if (page > 0)
            device.newPage();
        // Saved and restored around each page, so the scale does not compound from one page to the
        // next.
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, page);
        painter.restore();
    }
}

// One line of the table, its top at top (body units); returns its height.
qreal ReportDocument::paintLine(QPainter &painter, int line, qreal top) const
{
    // The height measured in the constructor, from the same wrapped texts drawn below, so the text
    // fits its row.
    const qreal height = line < 0 ? mCaptionHeight : mLineHeight[size_t(line)];
    const qreal width = mColumnLeft.back();
    QColor shade;
    if (line < 0)
        shade = kCaptionShade;
    else if (mLines[line].kind == ReportLine::Kind::GroupHeading)
        shade = kHeadingShade;
    else if (mLines[line].kind == ReportLine::Kind::GroupSum)
        shade = kGroupSumShade;
    else if (mLines[line].kind == ReportLine::Kind::Total)
        shade = kCaptionShade;
    // Row lines have no shade. The fill comes before the cell borders so they stay visible on top
    // of it.
    if (shade.isValid())
        painter.fillRect(QRectF(0, top, width, height), shade);

    for (const Cell &cell : cellsOf(line)) {
        const qreal left = mColumnLeft[size_t(cell.first)];
        const qreal right = mColumnLeft[size_t(cell.first + cell.span)];
        painter.setPen(QPen(kBorderColour, kBorder));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(left, top, right - left, height));
        painter.setPen(Qt::black);
        painter.setFont(cell.bold ? mBold : mFont);
        // Text starts after the padding and the cell's indent, matching the width cellWidth
        // allowed when wrapping.
        const qreal textLeft = left + kCellPadding + cell.indent * kIndentStep;
        const qreal textWidth = cellWidth(cell);
        qreal y = top + kCellPadding;
        for (const QString &text : wrapped(cell)) {
            // Each wrapped line is drawn as one line on its own, and is not cut where it runs a
            // fraction past the cell.
            painter.drawText(QRectF(textLeft, y, textWidth, mLineSpacing),
                             cell.alignment | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
            y += mLineSpacing;
        }
    }
    return height;
}

void ReportDocument::paintPage(QPainter &painter, int page) const
{
    const QSizeF body = bodySize(mPage);
    const QRectF head(kMarginLeft, kMarginTop, body.width(), kHeadHeight);
    // The foot band sits just above the bottom margin, the head band just below the top margin.
    const QRectF foot(kMarginLeft, mPage.height() - kMarginBottom - kFootHeight, body.width(), kFootHeight);
    const QPen rule(QColor(0x40, 0x40, 0x40), 0.8);

    painter.setPen(Qt::black);
    painter.setFont(font(13, true));
    // The title fills the head down to 7 mm above its bottom; the subject starts 7.5 mm down,
    // above the rule 2 mm from the bottom.
    painter.drawText(head.adjusted(0, 0, 0, -mm(7)), Qt::AlignLeft | Qt::AlignTop, mTexts.title);
    painter.setFont(font(9));
    painter.drawText(head.adjusted(0, mm(7.5), 0, -mm(2)), Qt::AlignLeft | Qt::AlignTop, mTexts.subject);
    painter.setPen(rule);
    painter.drawLine(QPointF(head.left(), head.bottom() - mm(2)), QPointF(head.right(), head.bottom() - mm(2)));
    painter.drawLine(QPointF(foot.left(), foot.top() + mm(2)), QPointF(foot.right(), foot.top() + mm(2)));
    painter.setPen(Qt::black);
    painter.setFont(mFont);
    const QRectF footText = foot.adjusted(0, mm(3), 0, 0);
    painter.drawText(footText, Qt::AlignLeft | Qt::AlignTop, mTexts.date.toString(QStringLiteral("dd.MM.yyyy")));
    painter.drawText(footText, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pageCount()));

    // The head and foot are drawn even for a page outside the range; only the table is left out.
    if (page < 0 || page >= pageCount())
        return;
    painter.save();
    // Moves the origin to the body's top left, so paintLine works in body units from 0, and clips
    // there so an oversized line cannot spill onto the foot.
    painter.translate(kMarginLeft, kMarginTop + kHeadHeight);
    painter.setClipRect(QRectF(QPointF(0, 0), body));
    qreal top = paintLine(painter, -1, 0);
    // A page runs up to the next page's first line, the last page to the end of the lines.
    const int end = page + 1 < pageCount() ? mPageStart[size_t(page) + 1] : int(mLines.size());
    for (int line = mPageStart[size_t(page)]; line < end; ++line)
        top += paintLine(painter, line, top);
    painter.restore();
}

} // namespace report
