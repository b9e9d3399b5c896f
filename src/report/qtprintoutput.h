#pragma once

#include "report/printoutput.h"

#include <memory>

class QPrinter;

namespace report {

class ReportPreview;

// The Qt print dialog and our print preview (ReportPreview, which draws a
// page when it comes into view), modal on the job's owner.
class QtPrintOutput : public PrintOutput
{
public:
    void print(const PrintJob &job) override;
    void preview(const PrintJob &job) override;

    // A printer set up for the job: A4 in the report's orientation, the print
    // file's PDF name proposed.
    static std::unique_ptr<QPrinter> printerFor(const PrintJob &job);

    // The preview dialog of the job on that printer: caption the title, its
    // print action named by the button text (shown for screenshots too).
    static std::unique_ptr<ReportPreview> previewDialog(const PrintJob &job, QPrinter &printer);
};

} // namespace report
