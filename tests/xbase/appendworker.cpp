// A worker process of the concurrent-append test: maps drive C: to the folder
// given, opens C:\ZONARA\DBK\LAST.DBF shared with its order and runs <ops>
// operations: appends, rewrites of its own earlier records (new version and
// memo), a commit after each and a seek now and then. Prints one
// line "<seq> <recNo> <version>" per record it appended; exit code 3 when a
// seek did not find its own record.

#include "appendload.h"
#include "workerstart.h"

#include "xbase/table.h"


#include <QCoreApplication>
#include <QRandomGenerator>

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

    struct Mine
    {
        int seq;
        qint64 recNo;
        int version;
    };
    QList<Mine> mine;
    try {
        xbase::Table table;
        table.open(appendload::kTable, xbase::OpenOptions().setShared(true).setOrders({appendload::order()}));
        for (int op = 1; op <= ops; ++op) {
            if (mine.size() > 3 && random.bounded(3) == 0) {
                Mine &record = mine[random.bounded(int(mine.size()))];
                table.goTo(record.recNo);
                if (!table.lockRecord())
                    return 4;
                ++record.version;
                table.setValue(u"VERSION", record.version);
                table.setValue(u"TEXT", appendload::memoText(worker, record.seq, record.version));
                table.save();
                table.unlock();
            } else {
                table.append();
                table.setValue(u"KEY", appendload::key(worker, op));
                table.setValue(u"WORKER", worker);
                table.setValue(u"SEQ", op);
                table.setValue(u"VERSION", 0);
                table.setValue(u"TEXT", appendload::memoText(worker, op, 0));
                table.save();
                mine.append({op, table.recNo(), 0});
            }
            table.commit(); // stamps the header each time: the stamp must never move the count
            if (op % 13 == 0) {
                const Mine &record = mine[random.bounded(int(mine.size()))];
                if (!table.orders().seek(appendload::key(worker, record.seq)) || table.recNo() != record.recNo)
                    return 3;
            }
        }
        table.close();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    for (const Mine &record : mine)
        std::printf("%d %lld %d\n", record.seq, static_cast<long long>(record.recNo), record.version);
    return 0;
}
