// A second workstation for the drawing-record tests: on the prefix <folder>,
// refreshes the drawing records of project 1000 <rounds> times, as the
// drawings page does, from a listing of <files> drawings "D01.dwg", ...
// dated the 1st of January 2026 plus the round's number of days.

#include "projects/dbzeichn.h"
#include "projects/drawingrecords.h"

#include "settings/globals.h"
#include "tables/pm_db.h"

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
    globals().gcDBKPath = QStringLiteral("C:\\ZONARA\\DBK\\");
    try {
        PM_DB projects(QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.DBF"));
        dbZeichn records;
        const int rounds = args[2].toInt();
        const int files = args[3].toInt();
        for (int round = 0; round < rounds; ++round) {
            QList<winpath::DirEntry> listing;
            for (int i = 1; i <= files; ++i) {
                listing.append({.name = QStringLiteral("D%1.dwg").arg(i, 2, 10, QLatin1Char('0')),
                                .date = QDate(2026, 1, 1).addDays(round),
                                .time = QTime(8, 0).addSecs(i)});
            }
            projects::DrawingRefreshScope scope(projects, records);
            std::printf("%d\n", projects::appendMissingDrawingRecords(records, 1000, listing));
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
