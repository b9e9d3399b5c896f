// A writer process of the index-page tests: maps drive C: to the folder given,
// opens C:\ZONARA\DBK\IDX.DBF shared with the orders of the load and runs <ops>
// operations: appends, new names and values for records of its own, a commit
// after each, and now and then an exact seek for a name of its own.
//
//   xbase_indexworker <folder> <worker> <ops> <seed> [<die at write>]
//
// With the last argument the process kills itself (SIGKILL, nothing flushed)
// just before its n-th write to a file, so that a test can stop a writer
// between any two writes of a record, an index page or a header; other
// faults come through the environment (writefaults.h). Exit code 3: a seek
// did not land on its name; 4: a record of its own was locked.

#include "indexcheck.h"
#include "workerstart.h"
#include "writefaults.h"

#include "xbase/table.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::optional<workerstart::LoadArguments> arguments = workerstart::startLoadWorker(argc, argv);
    if (!arguments)
        return 2;
    const int worker = arguments->worker;
    const int ops = arguments->ops;
    QRandomGenerator random(arguments->seed);
    writefaults::planFromEnvironment();
    if (argc > 5) {
        writefaults::Plan plan;
        plan.dieAt = QByteArray(argv[5]).toLong();
        writefaults::setPlan(plan);
    }

    QList<qint64> mine; // record numbers this worker appended
    try {
        xbase::Table table;
        table.open(indexload::kTable, xbase::OpenOptions()
                                          .setShared(true)
                                          .setIndexDriver(xbase::IndexFormat::Cdx)
                                          .setOrders(indexload::orders()));
        for (int op = 1; op <= ops; ++op) {
            if (mine.size() > 3 && random.bounded(3) == 0) {
                table.goTo(mine[random.bounded(int(mine.size()))]);
                if (!table.lockRecord())
                    return 4;
                if (random.bounded(2))
                    table.setValue(u"NAME", indexload::name(random, worker));
                table.setValue(u"WERT", indexload::value(random));
                table.save();
                table.unlock();
            } else {
                table.append();
                table.setValue(u"NAME", indexload::name(random, worker));
                table.setValue(u"WERT", indexload::value(random));
                table.setValue(u"WORKER", worker);
                table.setValue(u"SEQ", op);
                table.save();
                mine.append(table.recNo());
            }
            table.commit();
            if (op % 7 == 0) {
                table.goTo(mine[random.bounded(int(mine.size()))]);
                const QString name = table.valueTrimmed(u"NAME").toString();
                table.orders().setOrder(QStringLiteral("IDXNAME"));
                const bool found = table.orders().seek(name, xbase::SeekMode::Exact);
                table.orders().setOrder(QStringLiteral("NAME"));
                if (!found || table.valueTrimmed(u"NAME").toString() != name)
                    return 3;
            }
        }
        table.close();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(mine.size()));
    return 0;
}
