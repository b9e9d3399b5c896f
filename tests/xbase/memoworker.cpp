// A writer process of the memo kill test: maps drive C: to the folder given,
// opens C:\ZONARA\DBK\MEMOS.DBF shared and gives record <recNo> the memo text
// of <version>, then commits. The faults the test asks for (a kill before a
// given write, writes cut into pieces) come through the environment.
//
//   xbase_memoworker <folder> <recNo> <version>

#include "memoload.h"
#include "workerstart.h"
#include "writefaults.h"

#include "xbase/table.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    workerstart::enterTestDrive(argv[1]);
    writefaults::planFromEnvironment();
    const int recNo = QByteArray(argv[2]).toInt();
    const int version = QByteArray(argv[3]).toInt();
    try {
        xbase::Table table;
        table.open(memoload::kTable, xbase::OpenOptions().setShared(true));
        table.goTo(recNo);
        table.setValue(u"TEXT", memoload::text(recNo, version));
        table.commit();
        table.close();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
