// The balance viewer's spreadsheet export (its Excel button: the schema sheet
// and the areas sheet, cell by cell through the spreadsheet stand-in, then
// the .xlsx file) over an areas table of 10,000 and 100,000 rows, against
// libxlsxwriter writing the same cells into the same sheets directly, in its
// default mode (the anchor) and, for reference, in its constant-memory mode.
//
// Each run is a child process of its own, made ready (the viewer open, the
// rows read) before the measured part: its time and the peak memory above
// what the process held before it. Beside them the rows' own size: what the
// rows read take in memory, and their records in the table file. Prints the
// medians and the ratios (targets: time at most 1.5 times the anchor's, peak
// memory at most 2 times the rows' own size).

#include "benchsupport.h"
#include "benchtables.h"

#include "balances/output/balancesheet.h"
#include "balances/services/balancepaths.h"
#include "balances/services/balancerows.h"
#include "balances/services/dbflbildef.h"
#include "balances/services/schemaevaluation.h"
#include "balances/viewer/balancetableserver.h"
#include "balances/viewer/wdtaflbil.h"

#include "platform/spreadsheet/spreadsheetprogram.h"
#include "platform/ui/scriptedui.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

const int kSizes[] = {10'000, 100'000};

// The same cells as the export writes, straight into a workbook of libxlsxwriter.
void writeDirectly(const QString &file, const balances::BalanceRows &rows, const QList<balances::PrintEntry> &tree,
                   const QString &drawing, bool constantMemory)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    lxw_workbook_options options = {};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    options.tmpdir = const_cast<char *>(folder.constData());
    lxw_workbook *book = workbook_new_opt(QFile::encodeName(file).constData(), &options);
    const auto write = [](lxw_worksheet *sheet) {
        return [sheet](int row, int column, const QVariant &value) {
            if (value.typeId() == QMetaType::Double)
                worksheet_write_number(sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), value.toDouble(), nullptr);
            else {
                QString text = value.toString();
                if (text.startsWith(u'\''))
                    text.remove(0, 1);
                worksheet_write_string(sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), text.toUtf8().constData(),
                                       nullptr);
            }
        };
    };
    const balances::BalanceSheet areas = balances::balanceSheet(rows, balances::BalanceKind::FLAECHEN, drawing);
    areas.writeCells(write(workbook_add_worksheet(book, areas.name.toUtf8().constData())));
    workbook_add_worksheet(book, "Tabelle2");
    workbook_add_worksheet(book, "Tabelle3");
    const balances::BalanceSheet schema = balances::schemaSheet(tree, drawing);
    schema.writeCells(write(workbook_add_worksheet(book, schema.name.toUtf8().constData())));
    workbook_close(book);
}

// One run in this process: "ms peak_above_kib".
int child(const QString &what, const QString &prefix, int rows)
{
    benchsupport::usePrefix(prefix);
    const QString path = balancebench::areasTablePath(rows);
    kv::ScriptedUi ui;
    const kv::UiScope scope(ui.services());
    ui.answerDesktop(true);
    const spreadsheet::SpreadsheetProgram program(QStringLiteral("Bilanz"));
    std::unique_ptr<WDTAFLBIL> viewer;
    balances::BalanceRows read;
    QList<balances::PrintEntry> tree;
    const QString direct = spreadsheet::workbookFolder() + QStringLiteral("/direkt.xlsx");
    if (what == u"export") {
        viewer.reset(WDTAFLBIL::create(nullptr, path, false));
        if (!viewer)
            return 1;
    } else if (what != u"rows") {
        auto table = balances::BalanceTableServer::openIfPresent(path);
        read = balances::readBalanceRows(*table);
        dbFlBilDef elements;
        tree = balances::evaluateSchema(read.rows, elements.schemaElements(balancebench::kSchema), read.amountDecimals)
                   .printList();
        QDir().mkpath(spreadsheet::workbookFolder());
    }
    double records = 0; // the rows' records in the table file, in KiB
    const double before = benchsupport::residentKiB();
    benchsupport::resetPeak();
    QElapsedTimer timer;
    timer.start();
    if (what == u"export") {
        viewer->PBEXCEL();
    } else if (what == u"rows") {
        auto table = balances::BalanceTableServer::openIfPresent(path);
        read = balances::readBalanceRows(*table);
        qint64 length = 1; // the deletion flag
        for (int pos = 1; pos <= table->fieldCount(); ++pos)
            length += table->field(pos).length;
        records = double(table->recCount() * length) / 1024;
    } else {
        writeDirectly(direct, read, tree, balances::drawingName(path), what == u"constant");
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%.1f %.0f %.0f\n", ms, benchsupport::peakKiB() - before, records);
    std::fflush(stdout);
    std::_Exit(0);
}

void runChildren(benchmark::State &state, const QString &what)
{
    balancebench::runChildren(state, what, kSizes, 2, [&state](const std::vector<double> &figures) {
        state.counters["above_MiB"] = figures[1] / 1024;
        state.counters["records_MiB"] = figures.size() > 2 ? figures[2] / 1024 : 0;
    });
}

void BM_ViewerExport(benchmark::State &state)
{
    runChildren(state, QStringLiteral("export"));
}

void BM_LibxlsxwriterDirect(benchmark::State &state)
{
    runChildren(state, QStringLiteral("direct"));
}

void BM_LibxlsxwriterConstantMemory(benchmark::State &state)
{
    runChildren(state, QStringLiteral("constant"));
}

void BM_ReadRows(benchmark::State &state)
{
    runChildren(state, QStringLiteral("rows"));
}

#define XLSX_BENCHMARK(function) \
    BENCHMARK(function)->Arg(10'000)->Arg(100'000)->Iterations(1)->Repetitions(5)->UseManualTime() \
        ->ReportAggregatesOnly()->Unit(benchmark::kMillisecond)

XLSX_BENCHMARK(BM_ViewerExport);
XLSX_BENCHMARK(BM_LibxlsxwriterDirect);
XLSX_BENCHMARK(BM_LibxlsxwriterConstantMemory);
XLSX_BENCHMARK(BM_ReadRows);

} // namespace

int main(int argc, char **argv)
{
    return balancebench::benchmarkMain(argc, argv, child, [](const benchsupport::MedianReporter &reporter) {
        std::printf("\nspreadsheet export of the balance viewer against libxlsxwriter writing the same cells, medians "
                    "of 5 child runs; load %s\n",
                    qPrintable(benchsupport::loadAverages()));
        for (const int rows : kSizes) {
            const std::string arg = "/" + std::to_string(rows);
            const double exported = reporter.time("BM_ViewerExport" + arg);
            const double direct = reporter.time("BM_LibxlsxwriterDirect" + arg);
            const double constant = reporter.time("BM_LibxlsxwriterConstantMemory" + arg);
            const double above = reporter.counter("BM_ViewerExport" + arg, "above_MiB");
            const double rowsSize = reporter.counter("BM_ReadRows" + arg, "above_MiB");
            const double records = reporter.counter("BM_ReadRows" + arg, "records_MiB");
            std::printf("%d rows: export %.1f ms, libxlsxwriter %.1f ms (constant memory %.1f ms): ratio %s "
                        "(target: at most 1.50), to constant memory %s\n",
                        rows, exported, direct, constant, qPrintable(benchsupport::ratio(exported, direct)),
                        qPrintable(benchsupport::ratio(exported, constant)));
            std::printf("%d rows: export peak %.1f MiB above before, the rows read %.1f MiB: ratio %s (target: at most "
                        "2.00); their records in the file %.1f MiB: ratio %s; libxlsxwriter %.1f MiB, constant memory "
                        "%.1f MiB\n",
                        rows, above, rowsSize, qPrintable(benchsupport::ratio(above, rowsSize)), records,
                        qPrintable(benchsupport::ratio(above, records)),
                        reporter.counter("BM_LibxlsxwriterDirect" + arg, "above_MiB"),
                        reporter.counter("BM_LibxlsxwriterConstantMemory" + arg, "above_MiB"));
        }
    });
}
