/*
 * Opens the object management window, optionally on an object code and a page. Nothing happens
 * unless the catalogue gate is passed. The window is then made by class name with the code and
 * page and shown. When a code was given, the window selects that object. A kv::Error from making,
 * showing or selecting tells the user and throws away whatever window was made, together with its
 * MDI frame.
 */
#include "frame/myshellwindow.h"

#include "gui/menudispatch.h"
#include "frame/objectmanagementwindow.h"
#include "gui/windowclasses.h"

#include "catalogue/services/cataloguegate.h"
#include "gui/debug.h"
#include "platform/error/error.h"
#include "platform/ui/uiservices.h"
#include "tables/restoreworkpath.h"

#include <QMdiSubWindow>

// The object management is the catalogue's window class WDTAOBJVERW, behind
// the catalogue password's gate.
void MYSHELLWINDOW::EXTRASOBJEKTVERWALTUNG(const QVariant &key, const QVariant &page)
{
    // An invalid key gives an empty code, so no object is selected afterwards.
    const QString code = key.isValid() ? key.toString() : QString();
    if (!catalogue::passCatalogueGate(this))
        return;
    RESTOREWORKPATH();
    QWidget *window = nullptr;
    try {
        // An invalid page arrives as an empty string.
        window = frame::WindowClasses::instance().create(u"WDTAOBJVERW", this, {code, page.toString()});
        if (!window) {
            debug(QStringLiteral("EXTRASOBJEKTVERWALTUNG: keine Objektverwaltung vorhanden"));
            return;
        }
        // The window is shown before the object is selected in it.
        frame::showCreatedWindow(this, window);
        if (auto *management = dynamic_cast<frame::ObjectManagementWindow *>(window); management && !code.isEmpty())
            management->SELECTOBJECT(code);
    } catch (const kv::Error &error) {
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Beim Start der Objektverwaltung ist ein Fehler aufgetreten.\r\n(")
                                         + error.description()
                                         + QStringLiteral(")\r\nBitte überprüfen Sie, ob AutoCAD Map\r\nnoch eine Eingabe "
                                                          "erwartet und \r\nversuchen Sie dann den Start der "
                                                          "Objektverwaltung erneut!"),
                                 .caption = QStringLiteral("Objektverwaltung starten"),
                                 .icon = kv::MessageIcon::Warning,
                                 .buttons = kv::MessageButtons::Ok});
        // The half-made window goes without its close query.
        if (window) {
            // If the window sits in an MDI sub-window, the frame is removed along with it.
            // deleteLater waits until the current event is finished.
            auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
            QWidget *outer = frame ? static_cast<QWidget *>(frame) : window;
            outer->hide();
            outer->deleteLater();
        }
    }
}
