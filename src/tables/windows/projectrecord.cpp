#include "tables/windows/projectrecord.h"

#include "tables/pm_db.h"

#include "platform/ui/uiservices.h"

#include <QScopeGuard>

namespace {

bool holdsProject(const PM_DB &server, const QString &name)
{
    return !server.isEof() && !server.isDeleted() && server.FieldGetTrim(u"P_NAME") == name;
}

} // namespace

bool goToProjectRecord(PM_DB &server, qint64 recNo, const QString &name)
{
    server.goTo(recNo);
    if (holdsProject(server, name))
        return true;
    server.goTo(0); // no record: the end of the file
    return false;
}

ProjectDeletion deleteProjectRecord(PM_DB &server, qint64 recNo, const QString &name)
{
    server.goTo(recNo);
    if (server.isEof())
        return ProjectDeletion::Changed;
    // The lock re-reads the record, so the test sees what another process wrote.
    if (!server.lockRecord())
        return ProjectDeletion::Locked;
    const auto unlock = qScopeGuard([&server] { server.unlock(); });
    if (!holdsProject(server, name))
        return ProjectDeletion::Changed;
    server.DeleteRecord();
    server.Commit();
    return ProjectDeletion::Deleted;
}

bool reportProjectDeletion(QWidget *owner, ProjectDeletion outcome, const QString &name)
{
    QString text;
    switch (outcome) {
    case ProjectDeletion::Deleted:
        return true;
    case ProjectDeletion::Locked:
        text = QStringLiteral("Das Projekt ") + name
            + QStringLiteral(" wird gerade bearbeitet und konnte nicht gelöscht werden!");
        break;
    case ProjectDeletion::Changed:
        text = QStringLiteral("Das Projektregister wurde inzwischen geändert. Das Projekt ") + name
            + QStringLiteral(" wurde nicht gelöscht!");
        break;
    }
    kv::ui().messages->show(
        {.owner = owner, .text = text, .caption = QStringLiteral("Projekt löschen"), .icon = kv::MessageIcon::Warning});
    return false;
}
