#include "frame/start/apperrorhandler.h"

#include "frame/start/standarderrorhandler.h"

#include "gui/beeps.h"
#include "gui/namedglobals.h"

#include "platform/error/errorhandler.h"
#include "platform/text/controlchars.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"

namespace {

void showBox(const QString &caption, const QString &text, kv::MessageIcon icon)
{
    kv::ui().messages->show({.text = text, .caption = caption, .icon = icon});
}

} // namespace

void APPERRORHANDLER(const kv::Error &error)
{
    const QString &subSystem = error.subSystem();
    if (subSystem == u"OLE Automation Client")
        return;
    if (subSystem == u"AutoCAD") {
        showBox(QStringLiteral("Systemmeldung"), error.description(), kv::MessageIcon::Warning);
        return;
    }
    const QString upperSubSystem = kv::upper(subSystem);
    if (upperSubSystem == u"DWGTHU~" || upperSubSystem == u"DWGTHUMBNAIL") {
        showBox(QStringLiteral("Systemmeldung"),
                QStringLiteral("Ungültiges Dateiformat\r\nIch kann die Voransicht nicht anzeigen!"),
                kv::MessageIcon::Warning);
        return;
    }
    if (subSystem.startsWith(u"BASE") && error.genCode() == kv::GenCode::Open) {
        // The file name may be a client's or a file's text of any length.
        showBox(QStringLiteral("Fehler"),
                QStringLiteral("Ich konnte die Datei %1 nicht öffnen!").arg(kv::shownBounded(error.fileName())),
                kv::MessageIcon::Error);
        return;
    }
    ERRORBEEP();
    // After the named globals are released (the exit), the standard handler takes over.
    const QVariant published = GetGlobal(QStringLiteral("BSTDERROR"));
    const kv::ErrorHandler standard =
        published.canConvert<kv::ErrorHandler>() ? published.value<kv::ErrorHandler>() : kv::ErrorHandler();
    if (standard)
        standard(error);
    else
        frame::standardErrorHandler(error);
}
