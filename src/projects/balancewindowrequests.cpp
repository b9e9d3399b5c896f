// The requests that show the balance windows and those that reach Topobase and
// the CAD system.

#include "projects/balancerequests.h"

#include "projects/projectstrace.h"

#include "acad/acadconnection.h"
#include "acad/commandstrings.h"
#include "settings/gettbpasswort.h"
#include "settings/globals.h"
#include "settings/logging.h"
#include "settings/topobaselibrary.h"
#include "gui/windowclasses.h"
#include "platform/error/errorhandler.h"
#include "platform/text/controlchars.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

namespace projects {

// The three kinds are tried in turn and the first existing file answers true; for example, only
// ME_Nord.DBF existing still gives true for "Nord".
bool BalanceRequests::anyTableOf(const QString &name) const
{
    const QString folder = mAttributeFolder();
    for (const char16_t *kind : {u"FL_", u"LI_", u"ME_"}) {
        if (winpath::Environment::instance().isFile(folder + QString::fromUtf16(kind) + name + QStringLiteral(".DBF")))
            return true;
    }
    return false;
}

QVariant BalanceRequests::SHOWFLBIL(const QVariant &name)
{
    // A missing argument becomes an empty name, which gets the box below.
    const QString drawing = name.isValid() ? name.toString() : QString();
    LOGGING(QStringLiteral("ActiveX-Anfrage: ShowFlBil ") + kv::shownBounded(drawing));
    if (drawing.isEmpty()) {
        kv::ui().messages->show(
            {.text = QStringLiteral("Kein Dateiname für Bilanz angegeben!"), .caption = QStringLiteral("Bilanz")});
        return 0;
    }
    // acceptedName is called with its default kind "FL", so in effect only the name is tested
    // here.
    if (!acceptedName(QStringLiteral("ShowFlBil"), drawing) || !anyTableOf(drawing))
        return 0;
    // The previous viewer is asked to destroy itself and the pointer is replaced in any case, so
    // at most one viewer per object is tracked.
    if (mViewer)
        QMetaObject::invokeMethod(mViewer, "DESTROY");
    // No owner: a window of its own beside the CAD system, as the application
    // object owns it; the viewer finds the line and quantity tables beside FL_.
    mViewer = frame::WindowClasses::instance().create(
        u"WDTAFLBIL", nullptr, {mAttributeFolder() + QStringLiteral("FL_") + drawing + QStringLiteral(".DBF"), true});
    // If the window class cannot be created, the pointer is null and nothing is shown.
    if (mViewer)
        QMetaObject::invokeMethod(mViewer, "SHOW");
    return 0;
}

QVariant BalanceRequests::SHOWOBJLIST(const QVariant &name)
{
    const QString drawing = name.isValid() ? name.toString() : QString();
    LOGGING(QStringLiteral("ActiveX-Anfrage: ShowObjList ") + kv::shownBounded(drawing));
    if (drawing.isEmpty()) {
        kv::ui().messages->show({.text = QStringLiteral("Kein Dateiname für Objektliste angegeben!"),
                                 .caption = QStringLiteral("Objektliste")});
        return {};
    }
    if (!acceptedName(QStringLiteral("ShowObjList"), drawing) || !anyTableOf(drawing))
        return {};
    // The previous explorer is ended through its own ENDWINDOW before a new one is made.
    if (mExplorer)
        QMetaObject::invokeMethod(mExplorer, "ENDWINDOW");
    // The explorer gets the attribute folder and the bare drawing name, not a table path.
    mExplorer = frame::WindowClasses::instance().create(u"WEXPLOBJTOP", nullptr, {mAttributeFolder(), drawing});
    if (mExplorer)
        QMetaObject::invokeMethod(mExplorer, "SHOW");
    return {};
}

QVariant BalanceRequests::HIDEFLBIL()
{
    // While a viewer is tracked it is hidden; if the user has closed it, the QPointer is null and
    // nothing happens.
    if (mViewer)
        QMetaObject::invokeMethod(mViewer, "HIDE");
    return {};
}

QVariant BalanceRequests::REFRESHFLBIL()
{
    // Refreshing re-invokes SHOW on the tracked viewer and does not rebuild it.
    if (mViewer)
        QMetaObject::invokeMethod(mViewer, "SHOW");
    return {};
}

QVariant BalanceRequests::WRITE2TB()
{
    frame::TopobaseLibrary *library = frame::topobaseLibrary();
    if (!library) {
        // Without the library a password would be asked for nothing.
        frame::informNoTopobase(mWindow);
        return {};
    }
    const QString password = GETTBPASSWORT();
    // A blank password after trimming ends the request quietly, and the dialog is not opened.
    if (password.trimmed().isEmpty())
        return {};
    library->wdlgTBExport(mWindow, password, globals().gcDBKPath);
    return {};
}

QVariant BalanceRequests::TBDWT()
{
    frame::TopobaseLibrary *library = frame::topobaseLibrary();
    if (!library)
        frame::informNoTopobase(mWindow);
    else
        library->CreateTBDWT(globals().gcGFKPath);
    return {};
}

QVariant BalanceRequests::CREATETBPROTOTYP()
{
    QString folder = globals().gcGFKPath;
    // The trailing backslash makes the confirmation text and the "*.DWG" pattern join correctly.
    if (!folder.endsWith(u'\\'))
        folder += u'\\';
    const kv::MessageAnswer answer = kv::ui().messages->show(
        {.text = QStringLiteral("Diese Funktion öffnet\r\nsämtliche Zeichnungen aus dem Verzeichnis ") + folder
                 + QStringLiteral("\r\nund fügt diese als Block in die aktuelle Zeichnungsdatenbank ein!"),
         .caption = QStringLiteral("TB-Zonara Prototyp-Zeichnung erstellen"),
         .icon = kv::MessageIcon::Information,
         .buttons = kv::MessageButtons::OkCancel});
    // Any answer other than OK returns false without contacting the CAD system.
    if (answer != kv::MessageAnswer::Ok)
        return false;

    // An error of the CAD system ends the request unsaved; the handler in
    // force before it is in force again when the scope ends.
    const kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    try {
        const kv::AutomationRef document = acad::connection().OACAD.getObject(QStringLiteral("ActiveDocument"));
        for (const winpath::DirEntry &entry : winpath::Environment::instance().list(folder + QStringLiteral("*.DWG"))) {
            const acad::CommandText insert = acad::cmd::TB1(entry.name);
            // A drawing whose insert command is refused is logged and skipped; the other drawings
            // are still inserted.
            if (insert.isRefused()) {
                LOGGING(insert.reason());
                continue;
            }
            // One SendCommand is sent per drawing, then a single Save follows; an error thrown
            // inside the loop skips the Save.
            document.call(QStringLiteral("SendCommand"), {insert.text()});
        }
        document.call(QStringLiteral("Save"));
    } catch (const kv::Error &error) {
        LOGGING(QStringLiteral("TB-Zonara Prototyp-Zeichnung nicht gespeichert: ") + error.description());
    }
    // The answer is false on every path, whether or not the drawing was saved.
    return false;
}

} // namespace projects
