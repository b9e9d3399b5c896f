// The project explorer opened by the shell's command, until its tree and its
// list of all projects are filled and painted, over 1,000, 2,000 and 4,000 projects, each with its
// drawings folder on disk: once spelled as the register holds it
// ("C:\ZONARA\PROJEKTE\PROJEKT 0001\DWG\"), once in another letter case
// ("projekte/Projekt 0001/dwg"), as a register carried over from Windows or
// folders made by hand have them. Windows finds a path in any case; so must
// the explorer, and in time that grows with the register, not its square.
//
// Prints, per size, the median time of both, their ratio (target: at most 2
// at 4,000) and, for the other case, the time for twice the projects over the
// time for the projects (target: at most 2.3; quadratic shows as 4).

#include "benchsupport.h"

#include "tables/windows/projektexplorer.h"

#include "tables/chkprojektdb.h"
#include "tables/ensuredictionarytables.h"
#include "tables/pm_db.h"

#include "frame/myshellwindow.h"
#include "settings/globals.h"

#include "platform/winpath/winpath.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int kRepetitions = 5;

// A work folder with a register of count projects whose drawings folders are
// on disk, spelled as stored or in another case.
class Register
{
public:
    Register(int count, bool otherCase)
        : mPrefix(QStringLiteral("%1-%2").arg(count).arg(otherCase ? "other" : "same"))
    {
        tables::ensureDictionaryTables();
        CHKPROJEKTDB();
        globals().gcComputerName = QStringLiteral("PC1");
        const QString zonara = winpath::resolve(QStringLiteral("C:\\ZONARA\\"));
        PM_DB table;
        for (int i = 1; i <= count; ++i) {
            const QString name = QStringLiteral("Projekt %1").arg(i, 4, 10, QLatin1Char('0'));
            const QString stored = QStringLiteral("C:\\ZONARA\\PROJEKTE\\") + name.toUpper() + QStringLiteral("\\DWG\\");
            QDir().mkpath(zonara + (otherCase ? QStringLiteral("/projekte/") + name + QStringLiteral("/dwg")
                                              : QStringLiteral("/PROJEKTE/") + name.toUpper() + QStringLiteral("/DWG")));
            table.Append();
            table.FieldPut(u"P_NR", 1000 + i);
            table.FieldPut(u"P_NAME", name);
            table.FieldPut(u"Z_PFAD", stored);
            table.FieldPut(u"ERZEUGER", QStringLiteral("PC1"));
            table.SaveRecord();
        }
        table.Close();
        PROJEKTEXPLORER::registerWindowClass();
        mShell = std::make_unique<MYSHELLWINDOW>();
        mShell->resize(1100, 700);
        mShell->show();
    }

    // Opens the explorer as the menu command does and closes it again; the
    // seconds from the command until it has listed the register and painted it.
    double openExplorer()
    {
        QElapsedTimer timer;
        timer.start();
        mShell->DATEIPROJEKTEXPLORER();
        auto *explorer = qobject_cast<PROJEKTEXPLORER *>(mShell->NPROJEKTLADEN());
        for (int round = 0; round < 1000 && explorer && !explorer->isListed(); ++round)
            QApplication::processEvents();
        if (!explorer || !explorer->isListed() || explorer->TreeView()->topLevelItem(0)->childCount() == 0)
            return -1;
        explorer->repaint();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        explorer->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return seconds;
    }

private:
    benchsupport::Prefix mPrefix;
    std::unique_ptr<MYSHELLWINDOW> mShell;
};

void BM_Explorer(benchmark::State &state, bool otherCase)
{
    Register work(int(state.range(0)), otherCase);
    for (auto _ : state) {
        const double seconds = work.openExplorer();
        if (seconds < 0) {
            state.SkipWithError("the explorer shows no project");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_ExplorerSameCase(benchmark::State &state)
{
    BM_Explorer(state, false);
}

void BM_ExplorerOtherCase(benchmark::State &state)
{
    BM_Explorer(state, true);
}

BENCHMARK(BM_ExplorerSameCase)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(1)->Repetitions(kRepetitions)
    ->UseManualTime()->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplorerOtherCase)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(1)->Repetitions(kRepetitions)
    ->UseManualTime()->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchsupport::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchsupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nproject explorer opened (tree and list of all projects), medians of %d, load %s\n", kRepetitions,
                qPrintable(benchsupport::loadAverages()));
    std::printf("%8s %14s %14s %12s %14s\n", "projects", "same case ms", "other case ms", "other/same",
                "t(2n)/t(n)");
    double previous = 0;
    for (const int n : {1000, 2000, 4000}) {
        const std::string arg = "/" + std::to_string(n);
        const double same = reporter.time("BM_ExplorerSameCase" + arg);
        const double other = reporter.time("BM_ExplorerOtherCase" + arg);
        std::printf("%8d %14.1f %14.1f %12s %14s\n", n, same, other, qPrintable(benchsupport::ratio(other, same)),
                    previous > 0 ? qPrintable(benchsupport::ratio(other, previous)) : "");
        previous = other;
    }
    std::printf("targets: other/same at most 2.0 at 4000; t(2n)/t(n) at most 2.3\n");
    benchmark::Shutdown();
    return 0;
}
