#pragma once

#include <QString>

class QWidget;

namespace report {

class ReportDocument;

// One request to print a report: the laid-out document and the caller's texts.
struct PrintJob
{
    QWidget *owner = nullptr;
    QString title;      // caption of the dialog, name of the print job
    QString printFile;  // the print file's name; its ".pdf" form is proposed for PDF output
    QString buttonText; // the print command's text
    const ReportDocument *document = nullptr;
};

// Where a report goes: the print dialog and the print preview. The program
// uses the Qt dialogs (QtPrintOutput); tests put in one that writes PDF
// files, so that no dialog opens.
class PrintOutput
{
public:
    virtual ~PrintOutput() = default;

    // Prints through the print dialog.
    virtual void print(const PrintJob &job) = 0;

    // Shows the print preview, from which the user prints.
    virtual void preview(const PrintJob &job) = 0;
};

// The print file's name with ".pdf" in place of its extension
// ("Flächenbilanz.prn" -> "Flächenbilanz.pdf").
QString pdfFileName(const QString &printFile);

} // namespace report
