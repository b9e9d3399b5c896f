#include "tables/windows/wdlgprojektloeschen.h"

#include "frame/myshellwindow.h"
#include "gui/mywarning.h"
#include "gui/windowclasses.h"
#include "tables/windows/projectrecord.h"
#include "tables/pm_db.h"

#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"

namespace {

const QString kCaption = QStringLiteral("Projekt löschen");

void warn(QWidget *owner, const QString &text)
{
    kv::ui().messages->show({.owner = owner, .text = text, .caption = kCaption, .icon = kv::MessageIcon::Warning});
}

} // namespace

WDLGPROJEKTLOESCHEN::WDLGPROJEKTLOESCHEN(QWidget *owner)
    : WDLGPROJEKTLADEN(owner)
{
    setWindowTitle(kCaption);
}

void WDLGPROJEKTLOESCHEN::registerWindowClass()
{
    frame::WindowClasses::instance().add(QStringLiteral("WDLGPROJEKTLOESCHEN"),
                                         [](QWidget *owner) { return new WDLGPROJEKTLOESCHEN(owner); });
}

void WDLGPROJEKTLOESCHEN::PB_OK()
{
    if (oLVItem().recNo > 0 && oServer()) {
        const QString name = oServer()->FieldGetTrim(u"P_NAME");
        if (shell() && shell()->ISOPENPROJEKT(kv::upper(name)))
            warn(this, QStringLiteral("Ein geöffnetes Projekt kann nicht gelöscht werden!"));
        else if (MYWARNING(this, kCaption, QStringLiteral("Wollen Sie das Projekt ") + name + QStringLiteral(" ")
                                               + QStringLiteral("wirklich löschen?"))
                     .Show()
                 == MYWARNING::kYes)
            deleteChosen(name);
    }
    leave();
}

void WDLGPROJEKTLOESCHEN::BUILDLISTVIEWITEMS()
{
    if (!oServer())
        return;
    const qint64 recNo = oServer()->recNo();
    fillList();
    oServer()->goTo(recNo);
}

// Deletes the chosen record: another workstation may have deleted or
// reorganised it meanwhile.
void WDLGPROJEKTLOESCHEN::deleteChosen(const QString &name)
{
    try {
        if (!reportProjectDeletion(this, deleteProjectRecord(*oServer(), oLVItem().recNo, oLVItem().name), name))
            return;
    } catch (const kv::Error &) {
        return; // the error handler has shown it; the register is as it was
    }
    if (shell()) {
        shell()->dropRecentProject(name);
        shell()->PROJEKTCHANGED(true);
    }
}
