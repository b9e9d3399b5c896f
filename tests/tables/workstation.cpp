// Another workstation of the program on the prefix <folder>, for the tests of
// several workstations on one work folder: it starts as the program's start
// sets up the globals (the counter table stays open), opens the register as
// the explorer keeps it open, says "ready" and answers each line of its input
// with one line:
//   add <name>      -> <number>             appends the project as the wizard does
//   find <name>     -> <number> | missing   seeks the name in the register's name order
//   draw <counter>  -> <number>             the next number of a counter
//   quit, or the end of input, ends it. A failure answers "error <text>".

#include "tables/pm_db.h"
#include "tables/server/dbautoinc.h"

#include "settings/globals.h"
#include "settings/initglobals.h"

#include "xbase/defaults.h"

#include "platform/error/error.h"
#include "platform/winpath/prefix.h"
#include "platform/winpath/winpath.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

QString answer(PM_DB &projects, const QString &line)
{
    const QString command = line.section(u' ', 0, 0);
    const QString argument = line.section(u' ', 1);
    if (command == u"add") {
        projects.Append();
        projects.FieldPut(u"P_NAME", argument);
        const int number = NewID(QStringLiteral("P_NR"));
        projects.FieldPut(u"P_NR", number);
        projects.Commit();
        return QString::number(number);
    }
    if (command == u"find")
        return projects.SeekProject(argument) ? QString::number(projects.P_NR().toInt()) : QStringLiteral("missing");
    if (command == u"draw")
        return QString::number(NewID(argument));
    return QStringLiteral("error unknown command");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2)
        return 2;
    kv::Prefix::setPath(args[1]);
    winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\ZONARA\\DBK\\"));
    xbase::Defaults::setOpenShared(true);
    xbase::Defaults::setHideDeleted(true);
    globals().workFolder = QStringLiteral("C:\\ZONARA\\DBK\\");

    QTextStream in(stdin);
    QTextStream out(stdout);
    try {
        INITGLOBALS();
        PM_DB projects;
        out << "ready" << Qt::endl;
        for (QString line = in.readLine(); !line.isNull() && line != u"quit"; line = in.readLine()) {
            try {
                out << answer(projects, line) << Qt::endl;
            } catch (const kv::Error &error) {
                out << "error " << error.description() << Qt::endl;
            }
        }
        projects.Close();
        DESTROYGLOBALS();
    } catch (const kv::Error &error) {
        out << "error " << error.description() << Qt::endl;
        return 1;
    }
    return 0;
}
