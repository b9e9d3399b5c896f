#include "options/extraspage.h"

#include "options/wdlgextras.h"

ExtrasPage::ExtrasPage(WDLGEXTRAS *owner, const QString &resourceId)
    : MyDialogWindow(owner, resourceId, false)
    , mOwner(owner)
{
    SetFormSize(293, 169);
}
