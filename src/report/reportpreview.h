#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QPrinter;

namespace report {

class ReportDocument;
class PageView;

// The print preview of a report: its pages one below the other, each drawn
// when it comes into view (a long report shows its first page at once), with
// the print command (its text the caller's), the way through the pages
// ("Seite n von m") and the zoom. Printing goes through the print dialog to
// the printer given, which may print to a PDF file.
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    ReportPreview(const ReportDocument &document, QPrinter &printer, const QString &printText,
                  QWidget *parent = nullptr);

    // The page shown at the middle of the view, from 0.
    int currentPage() const;

    // How many pages the view has drawn so far (tests, benchmarks).
    int pagesDrawn() const;

    // Prints through the print dialog; false when the user cancels it.
    bool print();

private:
    void showPageNumber();

    const ReportDocument &mDocument;
    QPrinter &mPrinter;
    PageView *mView;
    QLabel *mPageNumber;
};

} // namespace report
