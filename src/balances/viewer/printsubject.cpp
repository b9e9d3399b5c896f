#include "balances/viewer/printsubject.h"

#include "balances/services/balancestrace.h"

#include "platform/error/error.h"
#include "platform/error/errorhandler.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"
#include "xbase/table.h"

namespace balances {

namespace {

// The folders of a project record that may hold its balance tables: the
// attribute-data folder of the drawing side's tables first, then the others.
constexpr QStringView kFolderFields[] = {u"S_PFAD", u"Z_PFAD", u"T_PFAD", u"K_PFAD", u"R_PFAD", u"M_PFAD"};

// The drawing of a balance table: its file name without ".DBF" and without
// the kind in front ("FL_", "LI_", "ME_").
QString drawingOf(const QString &tablePath)
{
    QString name = winpath::fileName(tablePath);
    if (name.endsWith(QStringLiteral(".DBF"), Qt::CaseInsensitive))
        name.chop(4);
    for (const QStringView kind : {u"FL_", u"LI_", u"ME_"}) {
        if (name.startsWith(kind, Qt::CaseInsensitive))
            return name.mid(kind.size());
    }
    return name;
}

QString comparableFolder(const QString &folder)
{
    return winpath::withTrailingBackslash(winpath::Environment::instance().absolute(folder));
}

// The name of the first project whose folders include the one given; empty
// when none does or the register cannot be read.
QString projectOf(const QString &folder, const QString &workFolder)
{
    const QString wanted = comparableFolder(folder);
    // An unreadable register costs the heading its project, not the print.
    const kv::ErrorHandlerScope quiet([](const kv::Error &) {});
    try {
        xbase::Table projects;
        projects.open(workFolder + QStringLiteral("PROJEKTE.DBF"), xbase::OpenOptions().setShared(true).setReadOnly());
        for (projects.goTop(); !projects.isEof(); projects.skip()) {
            for (const QStringView field : kFolderFields) {
                const QString stored = projects.fieldPos(field) > 0 ? projects.valueTrimmed(field).toString() : QString();
                if (!stored.trimmed().isEmpty() && kv::equalsNoCase(comparableFolder(stored.trimmed()), wanted))
                    return projects.valueTrimmed(u"P_NAME").toString().trimmed();
            }
        }
    } catch (const kv::Error &error) {
        qCDebug(lcBalances).noquote() << "print heading without its project:" << error.toString();
    }
    return {};
}

} // namespace

QString printSubject(const QString &tablePath, const QString &workFolder)
{
    const QString drawing = QStringLiteral("Zeichnung ") + drawingOf(tablePath);
    const QString project = projectOf(winpath::folderOf(tablePath), workFolder);
    return project.isEmpty() ? drawing : drawing + QStringLiteral(" – Projekt ") + project;
}

} // namespace balances
