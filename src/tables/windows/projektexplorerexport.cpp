// The explorer's export and import commands (context menu).

#include "tables/windows/projektexplorer.h"

#include "tables/windows/projectexport.h"
#include "tables/windows/projectimport.h"
#include "tables/windows/projectrecord.h"

#include "platform/error/recover.h"
#include "platform/ui/uiservices.h"

#include <QScopedValueRollback>

void PROJEKTEXPLORER::EXPORTALLPROJECTS()
{
    if (!mServer)
        return;
    // The busy dialog lets events run: the poll must not reopen the table meanwhile.
    const QScopedValueRollback busy(mBusy, true);
    ProjectExport(this, *mServer, ProjectExport::Scope::AllProjects).run();
}

void PROJEKTEXPLORER::EXPORTCURRENTPROJECT()
{
    if (!mServer)
        return;
    const QScopedValueRollback busy(mBusy, true);
    const bool chosen = !mProjekt.isEmpty()
        && kv::resultOr(false, [&] { return goToProjectRecord(*mServer, mServer->recNo(), mProjekt); });
    if (!chosen) {
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Bitte markieren Sie zuerst das Projekt, das Sie exportieren wollen."),
                                 .caption = QStringLiteral("Projektinformationen exportieren"),
                                 .icon = kv::MessageIcon::Warning});
        return;
    }
    ProjectExport(this, *mServer, ProjectExport::Scope::CurrentProject).run();
}

void PROJEKTEXPLORER::IMPORTPROJECTS()
{
    {
        const QScopedValueRollback busy(mBusy, true);
        if (mServer)
            ProjectImport(this, *mServer).run();
    }
    BUILDTREEVIEWITEMS();
}
