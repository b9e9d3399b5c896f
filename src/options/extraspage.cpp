#include "options/extraspage.h"

#include "options/wdlgextras.h"

#include <QKeyEvent>

ExtrasPage::ExtrasPage(WDLGEXTRAS *owner, const QString &resourceId)
    : MyDialogWindow(owner, resourceId, false)
    , mOwner(owner)
{
    SetFormSize(293, 169);
}

void ExtrasPage::keyPressEvent(QKeyEvent *event)
{
    // A plain widget's handling: the key goes on to the options dialog.
    QWidget::keyPressEvent(event);
}
