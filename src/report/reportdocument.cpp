#include "report/reportdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace report {

namespace {

// The pages are laid out in pixels of 96 dots per inch, whatever the device.
constexpr qreal kLayoutDpi = 96.0;

constexpr qreal mm(qreal millimetres)
{
    return millimetres * kLayoutDpi / 25.4;
}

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

QSizeF pageSize(bool landscape)
{
    return landscape ? QSizeF(mm(297), mm(210)) : QSizeF(mm(210), mm(297));
}

QSizeF bodySize(const QSizeF &page)
{
    return {page.width() - kMarginLeft - kMarginRight,
            page.height() - kMarginTop - kMarginBottom - kHeadHeight - kFootHeight};
}

const QString kFontFamily = QStringLiteral("DejaVu Sans");

QFont font(qreal pt, bool bold = false)
{
    QFont f(kFontFamily);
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
    return Qt::AlignLeft;
}

void writeCell(QTextTable &table, int row, int column, const QString &text, Qt::Alignment alignment, bool bold,
               int indent = 0)
{
    QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
    QTextBlockFormat block;
    block.setAlignment(alignment);
    block.setLeftMargin(indent * kIndentStep);
    cursor.setBlockFormat(block);
    QTextCharFormat chars;
    chars.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    cursor.insertText(text, chars);
}

void shade(QTextTable &table, int row, const QColor &colour)
{
    for (int column = 0; column < table.columns(); ++column) {
        QTextTableCell cell = table.cellAt(row, column);
        QTextCharFormat format = cell.format();
        format.setBackground(colour);
        cell.setFormat(format);
    }
}

std::unique_ptr<QTextDocument> layOut(const ReportDefinition &definition, const QList<ReportLine> &lines,
                                      const QSizeF &body)
{
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&layoutDevice());
    document->setDefaultFont(font(8.5));
    document->setDocumentMargin(0);
    const int columns = int(definition.columns.size());

    QTextTableFormat format;
    format.setBorder(0.3);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QColor(0xa0, 0xa6, 0xb0));
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setHeaderRowCount(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    int widths = 0;
    for (const ReportColumn &column : definition.columns)
        widths += column.width;
    QList<QTextLength> constraints;
    for (const ReportColumn &column : definition.columns)
        constraints.append(QTextLength(QTextLength::PercentageLength, 100.0 * column.width / widths));
    format.setColumnWidthConstraints(constraints);

    QTextCursor cursor(document.get());
    cursor.beginEditBlock();
    QTextTable *table = cursor.insertTable(int(lines.size()) + 1, columns, format);
    for (int c = 0; c < columns; ++c)
        writeCell(*table, 0, c, definition.columns[c].caption, alignmentOf(definition.columns[c].alignment), true);
    shade(*table, 0, QColor(0xe4, 0xe8, 0xee));
    for (int r = 0; r < lines.size(); ++r) {
        const ReportLine &line = lines[r];
        const int row = r + 1;
        switch (line.kind) {
        case ReportLine::Kind::GroupHeading:
            table->mergeCells(row, 0, 1, columns);
            writeCell(*table, row, 0, line.cells.value(0), Qt::AlignLeft, true);
            shade(*table, row, QColor(0xf1, 0xf3, 0xf6));
            continue;
        case ReportLine::Kind::GroupSum:
        case ReportLine::Kind::Total: {
            // The caption takes the cells before the first sum.
            int span = 1;
            while (span < columns && line.cells.value(span).isEmpty())
                ++span;
            if (span > 1)
                table->mergeCells(row, 0, 1, span);
            writeCell(*table, row, 0, line.cells.value(0), Qt::AlignLeft, true);
            for (int c = span; c < columns; ++c)
                writeCell(*table, row, c, line.cells.value(c), alignmentOf(definition.columns[c].alignment), true);
            shade(*table, row, line.kind == ReportLine::Kind::Total ? QColor(0xe4, 0xe8, 0xee) : QColor(0xf6, 0xf7, 0xf9));
            continue;
        }
        case ReportLine::Kind::Row:
            break;
        }
        for (int c = 0; c < columns; ++c) {
            const ReportColumn &column = definition.columns[c];
            const int indent = line.indents.value(c);
            writeCell(*table, row, c, line.cells.value(c), alignmentOf(column.alignment), column.indent && indent == 0,
                      indent);
        }
    }
    cursor.endEditBlock();
    document->setPageSize(body);
    return document;
}

} // namespace

ReportDocument::ReportDocument(const ReportDefinition &definition, const QList<ReportLine> &lines,
                               const PageTexts &texts)
    : mLandscape(definition.landscape)
    , mPage(pageSize(definition.landscape))
    , mDocument(layOut(definition, lines, bodySize(mPage)))
    , mTexts(texts)
{
}

ReportDocument::~ReportDocument() = default;

int ReportDocument::pageCount() const
{
    return mDocument->pageCount();
}

void ReportDocument::prepare(QPagedPaintDevice &device) const
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(mLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setFullPage(true);
}

void ReportDocument::paint(QPagedPaintDevice &device) const
{
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    const qreal scale = qMin(device.width() / mPage.width(), device.height() / mPage.height());
    const int pages = pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, page);
        painter.restore();
    }
}

void ReportDocument::paintPage(QPainter &painter, int page) const
{
    const QSizeF body = bodySize(mPage);
    const QRectF head(kMarginLeft, kMarginTop, body.width(), kHeadHeight);
    const QRectF foot(kMarginLeft, mPage.height() - kMarginBottom - kFootHeight, body.width(), kFootHeight);
    const QPen rule(QColor(0x40, 0x40, 0x40), 0.8);

    painter.setPen(Qt::black);
    painter.setFont(font(13, true));
    painter.drawText(head.adjusted(0, 0, 0, -mm(7)), Qt::AlignLeft | Qt::AlignTop, mTexts.title);
    painter.setFont(font(9));
    painter.drawText(head.adjusted(0, mm(7.5), 0, -mm(2)), Qt::AlignLeft | Qt::AlignTop, mTexts.subject);
    painter.setPen(rule);
    painter.drawLine(QPointF(head.left(), head.bottom() - mm(2)), QPointF(head.right(), head.bottom() - mm(2)));
    painter.drawLine(QPointF(foot.left(), foot.top() + mm(2)), QPointF(foot.right(), foot.top() + mm(2)));
    painter.setPen(Qt::black);
    painter.setFont(font(8.5));
    const QRectF footText = foot.adjusted(0, mm(3), 0, 0);
    painter.drawText(footText, Qt::AlignLeft | Qt::AlignTop, mTexts.date.toString(QStringLiteral("dd.MM.yyyy")));
    painter.drawText(footText, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pageCount()));

    painter.save();
    painter.translate(kMarginLeft, kMarginTop + kHeadHeight - page * body.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, page * body.height(), body.width(), body.height());
    painter.setClipRect(context.clip);
    context.palette.setColor(QPalette::Text, Qt::black);
    mDocument->documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace report
