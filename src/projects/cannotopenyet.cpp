/*
 * Shows an information box, owned by the given widget, telling the user that the named file cannot
 * yet be opened from the project window.
 */
#include "projects/cannotopenyet.h"

#include "platform/ui/uiservices.h"

#include <QString>

namespace projects {

void tellCannotOpenYet(QWidget *owner, const QString &path)
{
    kv::ui().messages->show(
        {.owner = owner,
         .text = QStringLiteral("Die Datei %1 kann in dieser Version noch nicht aus dem Projektfenster geöffnet werden.")
                     .arg(path),
         .caption = QStringLiteral("Datei öffnen"),
         .icon = kv::MessageIcon::Information});
}

} // namespace projects
