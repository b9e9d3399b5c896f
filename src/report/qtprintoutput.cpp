#include "report/qtprintoutput.h"

#include "report/reportdocument.h"
#include "report/reportpreview.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

namespace report {

QString pdfFileName(const QString &printFile)
{
    const qsizetype dot = printFile.lastIndexOf(u'.');
    return (dot > 0 ? printFile.left(dot) : printFile) + QStringLiteral(".pdf");
}

std::unique_ptr<QPrinter> QtPrintOutput::printerFor(const PrintJob &job)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    job.document->prepare(*printer);
    // The print dialog proposes the document's name for a PDF file; without a
    // printer of the system the preview's print command writes a PDF file
    // straight away and proposes the printer's file name.
    const QString pdf = pdfFileName(job.printFile);
    printer->setDocName(pdf);
    if (printer->outputFormat() == QPrinter::PdfFormat)
        printer->setOutputFileName(QDir::home().filePath(pdf));
    printer->setCreator(QStringLiteral("Zonara Korvanel 5"));
    return printer;
}

std::unique_ptr<ReportPreview> QtPrintOutput::previewDialog(const PrintJob &job, QPrinter &printer)
{
    auto dialog = std::make_unique<ReportPreview>(*job.document, printer, job.buttonText, job.owner);
    dialog->setWindowTitle(job.title);
    dialog->resize(900, 760);
    return dialog;
}

void QtPrintOutput::print(const PrintJob &job)
{
    const std::unique_ptr<QPrinter> printer = printerFor(job);
    QPrintDialog dialog(printer.get(), job.owner);
    dialog.setWindowTitle(job.title);
    if (dialog.exec() == QDialog::Accepted)
        job.document->paint(*printer);
}

void QtPrintOutput::preview(const PrintJob &job)
{
    const std::unique_ptr<QPrinter> printer = printerFor(job);
    previewDialog(job, *printer)->exec();
}

} // namespace report
