#include "options/extraspage.h"

#include "options/extrasoptions.h"
#include "options/wdlgextras.h"

#include <QKeyEvent>

ExtrasPage::ExtrasPage(WDLGEXTRAS *owner, const QString &resourceId)
    : MyDialogWindow(owner, resourceId, false)
    , mOwner(owner)
{
    SetFormSize(293, 169);
}

QString ExtrasPage::flagText(bool set)
{
    return set ? QStringLiteral("1") : QStringLiteral("0");
}

void ExtrasPage::writeString(const QString &name, const QString &text) const
{
    if (!mOwner->REGISTRY()->WriteString(options::kExtrasKey, name, text))
        mOwner->noteUnsaved(name);
}

void ExtrasPage::writeInt(const QString &name, int number) const
{
    if (!mOwner->REGISTRY()->WriteInt(options::kExtrasKey, name, number))
        mOwner->noteUnsaved(name);
}

void ExtrasPage::placeControl(QWidget *control, const char *name, QRect units, const char *tip,
                              const char *description) const
{
    this->units().place(control, QString::fromLatin1(name), units.x(), units.y(), units.width(), units.height());
    control->setToolTip(QString::fromUtf8(tip));
    control->setStatusTip(QString::fromUtf8(description));
}

void ExtrasPage::keyPressEvent(QKeyEvent *event)
{
    // A plain widget's handling: the key goes on to the options dialog.
    QWidget::keyPressEvent(event);
}
