#include "projects/balanceviewers.h"

#include "projects/projectstrace.h"

#include "frame/start/kor2000.h"
#include "platform/winpath/winpath.h"

namespace projects {

namespace {

// One form for every spelling of a table's path: the host path, case folded
// (Windows names compare without case; a missing file keeps the caller's spelling).
QString fileKey(const QString &path)
{
    const winpath::Environment &environment = winpath::Environment::instance();
    const QString absolute = environment.absolute(path);
    return environment.tryResolve(absolute).value_or(absolute).toCaseFolded();
}

QList<QWidget *> openViewers()
{
    QList<QWidget *> viewers;
    if (const KOR2000 *application = KOR2000::running()) {
        for (QObject *viewer : application->balanceViewers()) {
            if (auto *window = qobject_cast<QWidget *>(viewer))
                viewers.append(window);
        }
    }
    return viewers;
}

QList<QWidget *> viewersOn(const QString &areasTable)
{
    const QString key = fileKey(areasTable);
    QList<QWidget *> found;
    for (QWidget *viewer : openViewers()) {
        if (fileKey(viewer->property("DATEINAME").toString()) == key)
            found.append(viewer);
    }
    return found;
}

} // namespace

QWidget *balanceViewerOn(const QString &areasTable)
{
    const QList<QWidget *> viewers = viewersOn(areasTable);
    return viewers.isEmpty() ? nullptr : viewers.first();
}

void endBalanceViewersOf(const QString &folder, const QString &drawing)
{
    // A viewer finds the lines and quantities beside the areas table it was given.
    for (QWidget *viewer : viewersOn(folder + QStringLiteral("FL_") + drawing + QStringLiteral(".DBF"))) {
        qCDebug(lcProjects).noquote() << "balance viewer ended for new tables:" << viewer->property("DATEINAME").toString();
        QMetaObject::invokeMethod(viewer, "DESTROY");
    }
}

} // namespace projects
