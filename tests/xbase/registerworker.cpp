// A writer process of the register-fill test: maps drive C: to the folder
// given, opens C:\ZONARA\DBK\PROJEKTE.DBF shared with the register's orders
// and, for each line "<first> <count>" it reads, adds those projects one by
// one and answers "ok". It ends at the end of its input; exit code 1 with
// the error on standard error when a write failed.
//
//   xbase_registerworker <folder>

#include "registerload.h"
#include "workerstart.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    workerstart::enterTestDrive(argv[1]);
    try {
        xbase::Table table;
        table.open(registerload::kTable, registerload::openOptions());
        char line[64];
        while (std::fgets(line, sizeof line, stdin)) {
            int first = 0;
            int count = 0;
            if (std::sscanf(line, "%d %d", &first, &count) != 2)
                return 2;
            registerload::append(table, first, count);
            std::printf("ok\n");
            std::fflush(stdout);
        }
        table.close();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
