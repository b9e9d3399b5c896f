// The print preview of a long report: it shows its first page without
// drawing the others, draws a page when it comes into view, and keeps the
// page count every page prints.

#include "report/reportdocument.h"
#include "report/reportpreview.h"

#include <QApplication>
#include <QPrinter>
#include <QScrollBar>
#include <QAbstractScrollArea>

#include <gtest/gtest.h>

namespace {

report::ReportDefinition definition()
{
    report::ReportDefinition areas;
    areas.title = QStringLiteral("Flächen je Schlüssel");
    areas.columns = {{QStringLiteral("CODE_NR"), QStringLiteral("Schlüssel"), 1, 20},
                     {QStringLiteral("BEZEICHN"), QStringLiteral("Bezeichnung"), 1, 40},
                     {QStringLiteral("FLAECHE"), QStringLiteral("m²"), 1, 10, report::ColumnAlignment::Right}};
    return areas;
}

QList<report::ReportLine> lines(int count)
{
    QList<report::ReportLine> result;
    for (int i = 0; i < count; ++i)
        result.append({report::ReportLine::Kind::Row,
                       {QStringLiteral("K%1").arg(i), QStringLiteral("Allgemeines Wohngebiet %1").arg(i),
                        QStringLiteral("%1.25").arg(i)},
                       {}});
    return result;
}

// Lets the preview paint what it shows (a bounded number of rounds, no waiting on time).
void letItPaint(QWidget &window)
{
    for (int round = 0; round < 10; ++round)
        QApplication::processEvents();
    window.repaint();
}

TEST(ReportPreview, ShowsItsFirstPageWithoutDrawingTheOthers)
{
    const report::ReportDocument document(definition(), lines(3000), {QStringLiteral("Flächen"), "AREAS.DBF", {}});
    ASSERT_GT(document.pageCount(), 20);
    QPrinter printer;
    report::ReportPreview preview(document, printer, QStringLiteral("Drucken"));
    preview.resize(900, 760);
    preview.show();
    letItPaint(preview);

    EXPECT_GE(preview.pagesDrawn(), 1);
    EXPECT_LE(preview.pagesDrawn(), 2) << "only what shows";
    EXPECT_EQ(preview.currentPage(), 0);

    // Scrolled to the end, the last page is drawn, and few more.
    auto *view = preview.findChild<QAbstractScrollArea *>();
    ASSERT_TRUE(view);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    letItPaint(preview);
    EXPECT_EQ(preview.currentPage(), document.pageCount() - 1);
    EXPECT_LE(preview.pagesDrawn(), 4);
}

// A line stands as high as its longest cell wraps to in its column: long
// names take more pages; a report without lines has its caption row on a page.
TEST(ReportDocument, WrappedCellsMakeTallerLinesAndMorePages)
{
    QList<report::ReportLine> mixed = lines(400);
    for (int i = 0; i < mixed.size(); i += 7)
        mixed[i].cells[1] = QString(QStringLiteral("Eine sehr lange Bezeichnung, die umbricht ")).repeated(1 + i % 4);
    const report::ReportDocument document(definition(), mixed, {QStringLiteral("Flächen"), "AREAS.DBF", {}});
    const report::ReportDocument shortOnes(definition(), lines(400), {QStringLiteral("Flächen"), "AREAS.DBF", {}});
    EXPECT_GT(document.pageCount(), shortOnes.pageCount()) << "wrapped lines take more room";
    EXPECT_EQ(report::ReportDocument(definition(), {}, {}).pageCount(), 1) << "the caption row on a page of its own";
}

} // namespace
