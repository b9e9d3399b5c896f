// Second process for the registry tests: writes <count> values "<prefix>N" = N
// into HKEY_CURRENT_USER\SOFTWARE\Parallel of the store in <folder>.

#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    kv::Registry registry(args[1]);
    const int count = args[3].toInt();
    for (int i = 0; i < count; ++i) {
        if (!registry.setValue(kv::RegRoot::CurrentUser, QStringLiteral("SOFTWARE\\Parallel"),
                               args[2] + QString::number(i), i))
            return 1;
    }
    return 0;
}
