// Second process for the balance-table tests: opens the balance table <path>
// (without extension) of the prefix <folder> through FLSERVER, which rebuilds
// its orders, and ends.

#include "balances/services/flserver.h"

#include "platform/winpath/prefix.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    kv::Prefix::setPath(args[1]);
    try {
        FLSERVER server(args[2]);
        server.Close();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
