#include "catalogue/pages/cataloguepage.h"

#include "catalogue/pages/objectwindowstate.h"

namespace catalogue {

CataloguePage::CataloguePage(QWidget *owner, int id, const QString &resourceId)
    : frame::RecordDataWindow(owner, resourceId)
    , mOwner(qobject_cast<MyDataWindow *>(owner))
{
    Q_UNUSED(id) // the pages are no controls of a dialog resource here
    if (mOwner)
        Use(mOwner->SERVER());
}

ObjectWindowState *CataloguePage::state() const
{
    return dynamic_cast<ObjectWindowState *>(mOwner.data());
}

QVariant CataloguePage::NOTIFY(int code, const QVariant &description)
{
    const QVariant answer = frame::RecordDataWindow::NOTIFY(code, description);
    switch (code) {
    case kRecordChanged:
        bindControls();
        loadRecord();
        CHKCONTROLS();
        break;
    case kStateRefresh:
        CHKCONTROLS();
        break;
    case kRecheck:
        recheck();
        break;
    default:
        break;
    }
    return answer;
}

void CataloguePage::showEvent(QShowEvent *event)
{
    frame::RecordDataWindow::showEvent(event);
    SHOW();
}

} // namespace catalogue
