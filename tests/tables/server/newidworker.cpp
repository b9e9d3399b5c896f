// Second process for the counter tests: draws <count> numbers of the counter
// <key> from the counter table C:\ZONARA\DBK\AUTOINC.DBF of the prefix <folder>
// and prints one number a line.

#include "tables/server/dbautoinc.h"

#include "platform/winpath/prefix.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    kv::Prefix::setPath(args[1]);
    try {
        dbAutoInc counter(QStringLiteral("C:\\ZONARA\\DBK\\AUTOINC.DBF"), true, false, QStringLiteral("DBFCDX"));
        const int count = args[3].toInt();
        for (int i = 0; i < count; ++i)
            std::printf("%d\n", counter.NewID(args[2]));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
