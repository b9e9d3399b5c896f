#pragma once

#include "report/reportdefinition.h"
#include "report/reportlines.h"

#include <QDate>
#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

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

// A report laid out once on A4 pages, so that the preview, a printer and a
// PDF file show the same pages: the lines as one table whose caption row
// stands again on every page, under a heading with the title and the
// subject, above a foot with the date "dd.mm.yyyy" and "Seite n von m".
class ReportDocument
{
public:
    ReportDocument(const ReportDefinition &definition, const QList<ReportLine> &lines, const PageTexts &texts);
    ~ReportDocument();
    ReportDocument(const ReportDocument &) = delete;
    ReportDocument &operator=(const ReportDocument &) = delete;

    // The number of pages.
    int pageCount() const;

    // Sets the device up for the report: A4 in the report's orientation, the
    // whole sheet painted.
    void prepare(QPagedPaintDevice &device) const;

    // Paints every page on the device (a printer or a PDF writer), one sheet
    // each, scaled to the device's resolution; a sheet of another size gets
    // the page scaled to fit.
    void paint(QPagedPaintDevice &device) const;

private:
    void paintPage(QPainter &painter, int page) const;

    bool mLandscape;
    QSizeF mPage; // in layout units
    std::unique_ptr<QTextDocument> mDocument;
    PageTexts mTexts;
};

} // namespace report
