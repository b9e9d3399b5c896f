/*
 * Builds a page holding one disabled, centred, wrapping label that names the page by its tab
 * caption.
 */
#include "catalogue/pages/placeholderpage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace catalogue {

PlaceholderPage::PlaceholderPage(QWidget *owner, const QString &className, const QString &caption)
    : CataloguePage(owner, 0, className)
{
    QString shown = caption;
    // Drops the mnemonic marks, so "&Schraffur" shows as "Schraffur".
    shown.remove(u'&');
    auto *text = new QLabel(QStringLiteral("Die Seite „%1“ ist in dieser Version noch nicht enthalten.").arg(shown), this);
    text->setObjectName(QStringLiteral("FTPLACEHOLDER"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
}

} // namespace catalogue
