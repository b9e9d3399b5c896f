// Second process for the counter tests: draws <count> numbers of the counter
// <key> from the counter table C:\ZONARA\DBK\AUTOINC.DBF of the prefix <folder>
// and prints one number a line. With "pause" as fifth argument it stops right
// after its first new record is in the file (still under its lock, the number
// not yet given), says "appended" and goes on when a line comes on stdin.

#include "tables/server/dbautoinc.h"

#include "xbase/recordlistener.h"

#include "platform/winpath/prefix.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

class PauseAfterAppend : public xbase::RecordListener
{
public:
    void recordChanged(xbase::Table &, const xbase::RecordChange &change) override
    {
        if (change.kind != xbase::RecordChangeKind::Append || std::exchange(mPaused, true))
            return;
        std::printf("appended\n");
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin))
            std::exit(3);
    }

private:
    bool mPaused = false;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && !(args.size() == 5 && args[4] == u"pause"))
        return 2;
    kv::Prefix::setPath(args[1]);
    try {
        dbAutoInc counter(QStringLiteral("C:\\ZONARA\\DBK\\AUTOINC.DBF"), true, false, QStringLiteral("DBFCDX"));
        PauseAfterAppend pause;
        if (args.size() == 5)
            counter.addRecordListener(&pause);
        const int count = args[3].toInt();
        for (int i = 0; i < count; ++i)
            std::printf("%d\n", counter.NewID(args[2]));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
