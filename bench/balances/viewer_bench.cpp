// The balance viewer over an areas table of 10,000 and 100,000 rows, against
// plain Qt views over the same rows built here: the rows read and evaluated
// against the same schema as the viewer does, then a tab widget with a
// QTreeWidget of the evaluated tree (one item per line) and a QTreeWidget
// list of the rows (one item per row, its cells as texts), as a plain Qt
// program shows them.
//
// Each run is a child process of its own (the heap of one run does not serve
// the next): from before the window is made until it has painted, its time
// and the process's peak memory (VmHWM), whole and above what the process
// held before. Prints the medians and the ratios (target: at most 1.5 in time
// and in peak memory at 100,000 rows).

#include "benchsupport.h"
#include "benchtables.h"

#include "balances/services/balancerows.h"
#include "balances/services/dbflbildef.h"
#include "balances/services/schemaevaluation.h"
#include "balances/viewer/balancecolumns.h"
#include "balances/viewer/balancetableserver.h"
#include "balances/viewer/wdtaflbil.h"

#include "frame/resources/resourceclasses.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

const int kSizes[] = {10'000, 100'000};

// Lets the window paint (a bounded number of rounds).
void letItPaint(QWidget &window)
{
    for (int round = 0; round < 20; ++round)
        QApplication::processEvents();
    window.repaint();
}

// The plain Qt views of the rows and their evaluated tree.
std::unique_ptr<QWidget> plainViews(const QString &path)
{
    auto table = balances::BalanceTableServer::openIfPresent(path);
    const balances::BalanceRows rows = balances::readBalanceRows(*table);
    dbFlBilDef elements;
    const balances::SchemaEvaluation evaluation =
        balances::evaluateSchema(rows.rows, elements.schemaElements(balancebench::kSchema), rows.amountDecimals);

    auto tabs = std::make_unique<QTabWidget>();
    auto *tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    const QIcon group = ICOFLBILGRUPPE().icon();
    const QIcon area = ICOFLBILFLAECHE().icon();
    QList<QTreeWidgetItem *> ancestors;
    QTreeWidgetItem *sumNode = nullptr;
    for (const balances::PrintEntry &entry : evaluation.printList()) {
        auto *item = new QTreeWidgetItem({entry.text});
        item->setIcon(0, entry.kind == 1 ? area : group);
        item->setData(0, Qt::UserRole, entry.objectId);
        ancestors.resize(qBound(0, entry.level - 1, int(ancestors.size())));
        if (ancestors.isEmpty())
            sumNode = item;
        else
            ancestors.last()->addChild(item);
        ancestors.append(item);
    }
    if (sumNode) {
        tree->addTopLevelItem(sumNode);
        sumNode->setExpanded(true);
    }
    tabs->addTab(tree, QStringLiteral("Schematische Darstellung Flächen"));

    auto *list = new QTreeWidget;
    list->setRootIsDecorated(false);
    const QList<balances::BalanceColumn> columns = balances::balanceColumns(balances::BalanceKind::FLAECHEN);
    QStringList captions;
    for (const balances::BalanceColumn &column : columns)
        captions.append(column.caption);
    list->setHeaderLabels(captions);
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.rows.size());
    for (const balances::BalanceRow &row : rows.rows) {
        QStringList cells;
        for (int column = 0; column < columns.size(); ++column)
            cells.append(balances::balanceCell(row, rows, balances::BalanceKind::FLAECHEN, column));
        items.append(new QTreeWidgetItem(cells));
    }
    list->addTopLevelItems(items);
    tabs->addTab(list, QStringLiteral("Tabelle Flächen"));
    tabs->resize(900, 600);
    return tabs;
}

// One run in this process: "ms peak_kib peak_above_kib".
int child(const QString &what, const QString &prefix, int rows)
{
    benchsupport::usePrefix(prefix);
    const QString path = balancebench::areasTablePath(rows);
    const double before = benchsupport::residentKiB();
    benchsupport::resetPeak();
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QWidget> window;
    if (what == u"viewer") {
        WDTAFLBIL *viewer = WDTAFLBIL::create(nullptr, path, false);
        if (!viewer)
            return 1;
        window.reset(viewer);
        viewer->resize(900, 600);
        viewer->SHOW();
    } else {
        window = plainViews(path);
        window->show();
    }
    letItPaint(*window);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const double peak = benchsupport::peakKiB();
    std::printf("%.1f %.0f %.0f\n", ms, peak, peak - before);
    std::fflush(stdout);
    std::_Exit(0); // the figures are out; tearing the window down is not measured
}

void runChildren(benchmark::State &state, const QString &what)
{
    balancebench::runChildren(state, what, kSizes, 3, [&state](const std::vector<double> &figures) {
        state.counters["peak_MiB"] = figures[1] / 1024;
        state.counters["above_MiB"] = figures[2] / 1024;
    });
}

void BM_Viewer(benchmark::State &state)
{
    runChildren(state, QStringLiteral("viewer"));
}

void BM_PlainViews(benchmark::State &state)
{
    runChildren(state, QStringLiteral("plain"));
}

BENCHMARK(BM_Viewer)->Arg(10'000)->Arg(100'000)->Iterations(1)->Repetitions(7)->UseManualTime()
    ->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainViews)->Arg(10'000)->Arg(100'000)->Iterations(1)->Repetitions(7)->UseManualTime()
    ->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return balancebench::benchmarkMain(argc, argv, child, [](const benchsupport::MedianReporter &reporter) {
        std::printf("\nbalance viewer against plain Qt views over the same rows, medians of 7 child runs; load %s\n",
                    qPrintable(benchsupport::loadAverages()));
        std::printf("%8s %-10s %10s %10s %10s\n", "rows", "", "shown ms", "peak MiB", "above MiB");
        for (const int rows : kSizes) {
            const std::string viewer = "BM_Viewer/" + std::to_string(rows);
            const std::string plain = "BM_PlainViews/" + std::to_string(rows);
            for (const auto &[name, key] : {std::pair{"viewer", viewer}, std::pair{"plain Qt", plain}})
                std::printf("%8d %-10s %10.1f %10.1f %10.1f\n", rows, name, reporter.time(key),
                            reporter.counter(key, "peak_MiB"), reporter.counter(key, "above_MiB"));
            std::printf("%8d %-10s %10s %10s %10s   (target at 100000: time and peak at most 1.50)\n", rows, "ratio",
                        qPrintable(benchsupport::ratio(reporter.time(viewer), reporter.time(plain))),
                        qPrintable(benchsupport::ratio(reporter.counter(viewer, "peak_MiB"),
                                                       reporter.counter(plain, "peak_MiB"))),
                        qPrintable(benchsupport::ratio(reporter.counter(viewer, "above_MiB"),
                                                       reporter.counter(plain, "above_MiB"))));
        }
    });
}
