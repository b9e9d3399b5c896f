#include "options/provisional/provisionalpage.h"

#include <QLabel>

namespace options {

ProvisionalPage::ProvisionalPage(WDLGEXTRAS *owner, const QString &resourceId)
    : ExtrasPage(owner, resourceId)
{
    auto *note = new QLabel(QStringLiteral("Die Einstellungen dieser Seite sind in dieser Version noch nicht verfügbar."),
                            this);
    note->setWordWrap(true);
    units().place(note, QStringLiteral("FT_HINWEIS"), 12, 12, 270, 20);
}

} // namespace options
