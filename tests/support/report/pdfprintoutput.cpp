/*
 * Stands in for the report engine's print and preview output in tests: both requests go through
 * render, which records a Call and writes the document into a numbered PDF file in the given
 * folder. Nothing is shown on screen. pdfText and pdfPages run the poppler tools pdftotext and
 * pdftoppm to read those files back, as layout text or as PNG page images.
 */
#include "pdfprintoutput.h"

#include "report/reportdocument.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QProcess>
#include <QWidget>

PdfPrintOutput::PdfPrintOutput(QString folder)
    : mFolder(std::move(folder))
{
}

void PdfPrintOutput::print(const report::PrintJob &job)
{
    render(QStringLiteral("print"), job);
}

void PdfPrintOutput::preview(const report::PrintJob &job)
{
    render(QStringLiteral("preview"), job);
}

void PdfPrintOutput::render(const QString &kind, const report::PrintJob &job)
{
    // The status probe runs when the request arrives, before anything is painted, and the page
    // count is read from the document at that moment. File names number the requests from 1 in
    // order, so a third request writes "3-" followed by the name report::pdfFileName gives for the
    // print file.
    Call call{kind,
              job.owner ? QString::fromLatin1(job.owner->metaObject()->className()) : QStringLiteral("-"),
              job.title,
              job.printFile,
              job.buttonText,
              statusProbe ? statusProbe() : QString(),
              QDir(mFolder).filePath(QString::number(mCalls.size() + 1) + u'-' + report::pdfFileName(job.printFile)),
              job.document->pageCount()};
    QPdfWriter writer(call.pdf);
    writer.setResolution(300);
    writer.setTitle(job.title);
    job.document->prepare(writer);
    job.document->paint(writer);
    // The call is appended only after painting, so the number of the next file counts only
    // requests that reached this point.
    mCalls.append(call);
}

QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The output file "-" sends the text to standard output. A start failure, more than 60 seconds
    // of waiting or a nonzero exit all give an empty string, the same result as a PDF with no
    // text.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList pdfPages(const QString &pdf, const QString &prefix, int dpi)
{
    QProcess process;
    // pdftoppm writes one "<prefix>-<n>.png" per page. Afterwards the files are found by name
    // pattern rather than taken from the tool's output.
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), pdf, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    const QFileInfo base(prefix);
    QStringList files;
    // Every file in the prefix's folder that matches "<prefix file name>-*.png" is returned as an
    // absolute path, sorted by name.
    for (const QString &name : QDir(base.absolutePath()).entryList({base.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
        files.append(base.absoluteDir().filePath(name));
    return files;
}
