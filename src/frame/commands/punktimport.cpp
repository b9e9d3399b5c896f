#include "frame/myshellwindow.h"

#include "platform/automation/activation.h"
#include "platform/error/error.h"
#include "platform/ui/uiservices.h"

// The point-import program runs on under its own control; the shell keeps
// nothing of it.
void MYSHELLWINDOW::PUNKTIMPORT()
{
    try {
        kv::getOrCreateObject(QStringLiteral("MDPOINTS.APPLICATION"));
        return;
    } catch (const kv::Error &) {
        // the error handler has seen why
    }
    kv::ui().messages->show({.owner = this,
                             .text = QStringLiteral("Ich konnte das Programm für den Punktimport nicht starten!"),
                             .caption = QStringLiteral("Punkte importieren"),
                             .icon = kv::MessageIcon::Warning});
}
