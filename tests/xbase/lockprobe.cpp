// A second process for the lock tests: maps drive C: to the folder given as
// its argument and answers each command line of stdin (lockcommands.h) with
// one line; "quit" or the end of input ends it.

#include "lockcommands.h"
#include "workerstart.h"

#include "xbase/table.h"


#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    workerstart::enterTestDrive(argv[1]);

    QTextStream in(stdin);
    QTextStream out(stdout);
    xbase::Table table;
    for (;;) {
        const QString line = in.readLine();
        if (line.isNull() || line == u"quit")
            return 0;
        const auto say = [&out](const QString &what) { out << what << Qt::endl; };
        out << xbasetest::runLockCommand(table, line, say) << Qt::endl;
    }
}
