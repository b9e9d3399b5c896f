#pragma once

#include "report/reportdefinition.h"
#include "report/reportlines.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QSizeF>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace report {

// What stands on every page beside the lines: the title and what the report
// is about (the caller's words, else the table's name) at the top, the date
// at the foot.
struct PageTexts
{
    QString title;
    QString subject;
    QDate date;
};

// A report on A4 pages, so that the preview, a printer and a PDF file show the
// same pages: the lines as one table whose caption row stands again on every
// page, under a heading with the title and the subject, above a foot with
// the date "dd.mm.yyyy" and "Seite n von m".
//
// Making it measures how high each line stands (its cells wrapped to their
// columns) and where the pages break, nothing more: a page is laid out and
// drawn when it is painted, so that a preview shows its first page at once
// however long the report is.
class ReportDocument
{
public:
    ReportDocument(const ReportDefinition &definition, const QList<ReportLine> &lines, const PageTexts &texts);
    ~ReportDocument();
    ReportDocument(const ReportDocument &) = delete;
    ReportDocument &operator=(const ReportDocument &) = delete;

    // The number of pages.
    int pageCount() const;

    // The size of a page in the units paintPage paints in (pixels at 96 dpi).
    QSizeF pageSize() const { return mPage; }

    // Sets the device up for the report: A4 in the report's orientation, the
    // whole sheet painted.
    void prepare(QPagedPaintDevice &device) const;

    // Paints every page on the device (a printer or a PDF writer), one sheet
    // each, scaled to the device's resolution; a sheet of another size gets
    // the page scaled to fit.
    void paint(QPagedPaintDevice &device) const;

    // Paints one page (from 0) with the painter in page units (pageSize()).
    void paintPage(QPainter &painter, int page) const;

private:
    // A cell of a line as it stands: the columns it spans, its text and look.
    struct Cell
    {
        int first = 0;
        int span = 1;
        QString text;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool bold = false;
        int indent = 0;
    };

    QList<Cell> cellsOf(int line) const; // -1: the caption row
    qreal heightOf(int line) const;
    qreal cellWidth(const Cell &cell) const;
    QStringList wrapped(const Cell &cell) const;
    qreal paintLine(QPainter &painter, int line, qreal top) const;

    bool mLandscape;
    QSizeF mPage; // in layout units
    ReportDefinition mDefinition;
    QList<ReportLine> mLines;
    PageTexts mTexts;
    QFont mFont;
    QFont mBold;
    QFontMetricsF mMetrics;     // of mFont at the layout's resolution
    QFontMetricsF mBoldMetrics; // of mBold
    qreal mLineSpacing;         // of a line of a cell
    std::vector<qreal> mColumnLeft;  // per column, from the body's left edge; one more at the end
    std::vector<qreal> mLineHeight;  // per line
    qreal mCaptionHeight = 0;
    std::vector<int> mPageStart;     // the first line of each page
};

} // namespace report
