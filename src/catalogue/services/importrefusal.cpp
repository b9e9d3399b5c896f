/*
 * Shows an import refusal as a warning box with only OK: a fixed German line naming the file, CR
 * LF, then the reason as given.
 */
#include "catalogue/services/importrefusal.h"

#include "platform/ui/uiservices.h"

namespace catalogue {

void showImportRefusal(QWidget *owner, const QString &caption, const QString &file, const QString &why)
{
    kv::ui().messages->show({.owner = owner,
                             .text = QStringLiteral("Ich kann die Datei %1 nicht importieren!\r\n").arg(file) + why,
                             .caption = caption,
                             .icon = kv::MessageIcon::Warning,
                             .buttons = kv::MessageButtons::Ok});
}

} // namespace catalogue
