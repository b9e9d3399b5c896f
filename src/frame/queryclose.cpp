#include "frame/myshellwindow.h"

#include "gui/closewindow.h"

#include "acad/acadcall.h"
#include "acad/acadsetprop.h"
#include "acad/acadshow.h"
#include "acad/acadunloadarx.h"
#include "acad/chkoleopen.h"
#include "acad/getacadversion.h"
#include "gui/registryaccess.h"
#include "settings/enderror.h"
#include "settings/initglobals.h"
#include "settings/registrykeys.h"
#include "options/extrasoptions.h"
#include "platform/error/errorhandler.h"
#include "platform/ui/uiservices.h"

namespace {

const QString kCurrentUser = QStringLiteral("CU");

int extrasNumber(const QString &name)
{
    return RegistryReadInt(kCurrentUser, options::kExtrasKey, name);
}

} // namespace

bool MYSHELLWINDOW::QUERYCLOSE()
{
    if (!confirmsEnd())
        return false;
    saveGeometry();
    endOrShowCadSystem();
    DESTROYGLOBALS();
    return true;
}

bool MYSHELLWINDOW::confirmsEnd()
{
    if (mOhneAbfrage || extrasNumber(options::kConfirmEnd) == 0)
        return true;
    return kv::ui().messages->show({.owner = this,
                                    .text = QStringLiteral("Das Programm wird beendet!"),
                                    .caption = QStringLiteral("Zonara Korvanel 5"),
                                    .icon = kv::MessageIcon::Question,
                                    .buttons = kv::MessageButtons::YesNo})
           == kv::MessageAnswer::Yes;
}

// The bounds are those the start applies when it reads the values back.
void MYSHELLWINDOW::saveGeometry() const
{
    const QString &keep = options::kKeepWindowSize;
    if (RegistryValueExists(kCurrentUser, options::kExtrasKey, keep) && extrasNumber(keep) == 0)
        return;
    const QString window = frame::kProductKey + QStringLiteral("\\Fenster");
    RegistryWrite(kCurrentUser, window, QStringLiteral("X"), qMax(pos().x(), 0));
    RegistryWrite(kCurrentUser, window, QStringLiteral("Y"), qMax(pos().y(), 0));
    RegistryWrite(kCurrentUser, window, QStringLiteral("Breite"), qMax(width(), 640));
    RegistryWrite(kCurrentUser, window, QStringLiteral("Hoehe"), qMax(height(), 480));
}

// The bridge gives up quietly on a CAD system that does not answer; what is
// reported here is an error raised on the way out by anything else.
void MYSHELLWINDOW::endOrShowCadSystem()
{
    const kv::MessageRequest question{.owner = this,
                                      .text = QStringLiteral("Soll ich auch ") + GETACADVERSION()
                                              + QStringLiteral(" beenden?"),
                                      .caption = QStringLiteral("Programmende"),
                                      .icon = kv::MessageIcon::Question,
                                      .buttons = kv::MessageButtons::YesNo,
                                      .defaultButton = kv::MessageAnswer::No};
    kv::ErrorHandlerScope endError(ENDERROR);
    try {
        if (!CHKOLEOPEN())
            return;
        const bool end = extrasNumber(options::kConfirmCadEnd) == 0
                         || kv::ui().messages->show(question) == kv::MessageAnswer::Yes;
        if (end) {
            ACADUNLOADARX({QStringLiteral("autoterr"), QStringLiteral("imagefit")});
            ACADSHOW();
            ACADCALL(QStringLiteral("QUIT"));
        } else {
            ACADSETPROP(QStringLiteral("VISIBLE"), true);
        }
    } catch (const kv::Error &error) {
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("AutoCAD Map reagiert nicht auf Befehle!\r\n(") + error.description()
                                         + QStringLiteral(")\r\nBitte überprüfen Sie, ob AutoCAD Map\r\n"
                                                          "noch eine Eingabe erwartet\r\nund drücken Sie dann 'OK'"),
                                 .caption = QStringLiteral("AutoCAD Map"),
                                 .icon = kv::MessageIcon::Warning});
    }
}

void MYSHELLWINDOW::CLOSE(QCloseEvent *event)
{
    closeProjectWindows();
    STANDARDSHELLWINDOW::CLOSE(event);
}

// Each window runs its own close handler now, which takes it off the list.
void MYSHELLWINDOW::closeProjectWindows()
{
    const QList<ProjectEntry> open = mProjekte;
    for (const ProjectEntry &entry : open) {
        if (entry.window)
            frame::closeWindow(entry.window);
    }
}
