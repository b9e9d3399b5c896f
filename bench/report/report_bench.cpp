// The areas report of the balance viewer ("flbil.rpt" as installed: eleven
// columns, a sum per key number and a total) over 1,500, 3,000 and 6,000
// rows of an areas table:
// - its print preview as the report engine opens it, from the press of the
//   print button until the preview shows its first page;
// - its PDF file, from the report's lines to the file written;
// against a QTextDocument that holds the same lines (one paragraph per line,
// the cells between tabs) printed to a PDF file, the least a Qt program does
// to put them on paper. Prints the medians and the ratios (targets at 3,000
// rows: the preview shown within 1 s, the PDF within 1.5 times the anchor).

#include "benchsupport.h"
#include "benchtables.h"

#include "report/printoutput.h"
#include "report/qtprintoutput.h"
#include "report/reportdefinition.h"
#include "report/reportdocument.h"
#include "report/reportengine.h"
#include "report/reportlines.h"
#include "report/reportpreview.h"

#include "platform/report/rpreport.h"
#include "platform/winpath/winpath.h"
#include "xbase/table.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const int kSizes[] = {1500, 3000, 6000};
const QString kWork = QStringLiteral("C:\\ZONARA\\DBK\\");

// The prefix with the tables, made once.
void prepare()
{
    balancebench::tablesPrefix(kSizes);
}

// The preview as the program shows it; notes when its first page is drawn.
class TimedPreview : public report::PrintOutput
{
public:
    void print(const report::PrintJob &) override {}

    void preview(const report::PrintJob &job) override
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const std::unique_ptr<report::ReportPreview> dialog = report::QtPrintOutput::previewDialog(job, printer);
        dialog->show();
        for (int round = 0; round < 50 && dialog->pagesDrawn() == 0; ++round)
            QApplication::processEvents();
        shown = dialog->pagesDrawn() > 0 ? double(timer.nsecsElapsed()) / 1e9 : -1;
        pages = job.document->pageCount();
    }

    QElapsedTimer timer;
    double shown = 0;
    int pages = 0;
};

void BM_PreviewShown(benchmark::State &state)
{
    prepare();
    const QString table = balancebench::areasTablePath(int(state.range(0)));
    TimedPreview output;
    const report::ReportEngineScope engine({&output, [] { return kWork; }, {}});
    for (auto _ : state) {
        output.timer.start();
        RpReport report(nullptr, QStringLiteral("flbil.rpt"), table, {{QStringLiteral("fl_bi"), table, QString()}});
        if (!report.ISVALID()) {
            state.SkipWithError("the report does not load");
            break;
        }
        report.PRINTPREVIEW(QStringLiteral("Flächenbilanz"), QStringLiteral("Flächenbilanz.prn"),
                            QStringLiteral("Drucken"), QStringLiteral("Drucke Flächenbilanz..."));
        if (output.shown < 0) {
            state.SkipWithError("the preview drew no page");
            break;
        }
        state.SetIterationTime(output.shown);
        state.counters["pages"] = output.pages;
    }
}

// The report's lines, read as the engine reads them.
struct Report
{
    report::ReportDefinition definition;
    QList<report::ReportLine> lines;
};

Report readReport(int rows)
{
    QFile file(winpath::resolve(kWork + QStringLiteral("flbil.rpt")));
    file.open(QIODevice::ReadOnly);
    Report report{*report::readReportDefinition(file.readAll()), {}};
    xbase::Table table;
    table.open(balancebench::areasTablePath(rows), xbase::OpenOptions().setShared(true).setReadOnly());
    table.orders().setOrder(QStringLiteral("CODE_NR"));
    report.lines = report::readReportLines(report.definition, table);
    return report;
}

QString pdfFile()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("bericht.pdf"));
}

void BM_ReportPdf(benchmark::State &state)
{
    prepare();
    const Report report = readReport(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const report::ReportDocument document(report.definition, report.lines,
                                              {report.definition.title, QStringLiteral("FL_P.DBF"), {}});
        QPdfWriter writer(pdfFile());
        writer.setResolution(300);
        document.prepare(writer);
        document.paint(writer);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

void BM_TextDocumentPdf(benchmark::State &state)
{
    prepare();
    const Report report = readReport(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QString text;
        for (const report::ReportLine &line : report.lines)
            text += line.cells.join(u'\t') + u'\n';
        QTextDocument document;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(8.5);
        document.setDefaultFont(font);
        document.setPlainText(text);
        QPdfWriter writer(pdfFile());
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        document.print(&writer);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

#define REPORT_BENCHMARK(function) \
    BENCHMARK(function)->Arg(1500)->Arg(3000)->Arg(6000)->Iterations(1)->Repetitions(5)->UseManualTime() \
        ->ReportAggregatesOnly()->Unit(benchmark::kMillisecond)

REPORT_BENCHMARK(BM_PreviewShown);
REPORT_BENCHMARK(BM_ReportPdf);
REPORT_BENCHMARK(BM_TextDocumentPdf);

} // namespace

int main(int argc, char **argv)
{
    benchsupport::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchsupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nareas report, medians of 5; load %s\n", qPrintable(benchsupport::loadAverages()));
    std::printf("%6s %6s %12s %10s %14s %8s\n", "rows", "pages", "preview ms", "PDF ms", "QTextDocument", "ratio");
    for (const int rows : kSizes) {
        const std::string arg = "/" + std::to_string(rows);
        const double pdf = reporter.time("BM_ReportPdf" + arg);
        const double anchor = reporter.time("BM_TextDocumentPdf" + arg);
        std::printf("%6d %6.0f %12.1f %10.1f %14.1f %8s\n", rows, reporter.counter("BM_PreviewShown" + arg, "pages"),
                    reporter.time("BM_PreviewShown" + arg), pdf, anchor, qPrintable(benchsupport::ratio(pdf, anchor)));
    }
    std::printf("targets at 3000 rows: preview shown within 1000 ms; PDF at most 1.50 times the QTextDocument's\n");
    benchmark::Shutdown();
    return 0;
}
