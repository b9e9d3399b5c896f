/*
 * A placeholder page widget: the constructor names it by its tab symbol and lays out one
 * selectable plain-text label; TYP and PFAD each store their value and redraw that label, and
 * PB_BEARBEITEN records the start file and tells the user it cannot be opened yet.
 */
#include "projects/provisional_projectpage.h"

#include "frame/kv/debug.h"
#include "platform/ui/uiservices.h"

#include <QLabel>
#include <QVBoxLayout>

namespace projects {

ProvisionalProjectPage::ProvisionalProjectPage(QWidget *owner, const QString &symbol)
    : QWidget(owner)
    , mFolderLine(new QLabel(this))
{
    setObjectName(symbol);
    mFolderLine->setTextFormat(Qt::PlainText);
    mFolderLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mFolderLine);
    layout->addStretch();
}

void ProvisionalProjectPage::TYP(const QString &mask)
{
    mMask = mask;
    showFolder();
}

void ProvisionalProjectPage::PFAD(const QString &folder)
{
    mFolder = folder;
    showFolder();
}

void ProvisionalProjectPage::PB_BEARBEITEN()
{
    debug(QStringLiteral("%1: PB_BEARBEITEN %2 (die Seite öffnet noch nichts)").arg(objectName(), mStartFile));
    mOpened.append(mStartFile);
    kv::ui().messages->show(
        {.owner = window(),
         .text = QStringLiteral("Die Datei %1 kann in dieser Version noch nicht aus dem Projektfenster geöffnet werden.")
                     .arg(mFolder + mStartFile),
         .caption = QStringLiteral("Datei öffnen"),
         .icon = kv::MessageIcon::Information});
}

void ProvisionalProjectPage::showFolder()
{
    QStringList lines;
    // An empty folder or mask leaves its line out, so with both empty the label is blank; since
    // both calls redraw from the stored fields, their order does not matter.
    if (!mFolder.isEmpty())
        lines.append(QStringLiteral("Ordner: ") + mFolder);
    if (!mMask.isEmpty())
        lines.append(QStringLiteral("Dateityp: ") + mMask);
    mFolderLine->setText(lines.join(u'\n'));
}

} // namespace projects
