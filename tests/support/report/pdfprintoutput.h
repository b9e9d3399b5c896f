#pragma once

#include "report/printoutput.h"

#include <QList>
#include <QString>

#include <functional>

// The print dialog and the preview of the report engine, for tests: each
// request renders its report to a PDF file (QPdfWriter) in a folder and is
// recorded, with what the status bar showed meanwhile. Nothing opens.
class PdfPrintOutput : public report::PrintOutput
{
public:
    // One request: preview or print, the texts, the PDF file written.
    struct Call
    {
        QString kind; // "print" or "preview"
        QString owner; // the owner's class name, "-" for none
        QString title;
        QString printFile;
        QString buttonText;
        QString statusShown; // what statusProbe gave while the report was out
        QString pdf;         // host path of the file written
        int pages = 0;
    };

    // Writes into that host folder, one file per request ("1-<print file>.pdf", ...).
    explicit PdfPrintOutput(QString folder);

    void print(const report::PrintJob &job) override;
    void preview(const report::PrintJob &job) override;

    // The requests so far, in order.
    const QList<Call> &calls() const { return mCalls; }

    // Reads the status bar while a request runs.
    std::function<QString()> statusProbe;

private:
    void render(const QString &kind, const report::PrintJob &job);

    QString mFolder;
    QList<Call> mCalls;
};

// The text of a PDF file as pdftotext gives it, the layout kept; empty when it cannot be read.
QString pdfText(const QString &pdf);

// Turns the pages of a PDF file into PNG pictures "<prefix>-<n>.png" (pdftoppm, 60 dpi
// unless told); returns the files written.
QStringList pdfPages(const QString &pdf, const QString &prefix, int dpi = 60);
