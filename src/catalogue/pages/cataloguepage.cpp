#include "catalogue/pages/cataloguepage.h"

#include "catalogue/pages/objectwindowstate.h"

#include "frame/menudispatch.h"

#include "platform/error/recover.h"
#include "xbase/table.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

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

void CataloguePage::connectControls()
{
    // Bound first, so that a radio group's field is written before its click is handled.
    bindControls();
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        // An error has gone to the error handler; it must not cross the event loop.
        const auto clicked = [this, button] { kv::recover([&] { BUTTONCLICK(button); }); };
        if (QButtonGroup *group = button->group()) {
            connect(group, &QButtonGroup::buttonClicked, this, [button, clicked](QAbstractButton *which) {
                if (which == button)
                    clicked();
            });
        } else if (qobject_cast<QPushButton *>(button) && !button->isCheckable()) {
            connect(button, &QAbstractButton::clicked, this,
                    [this, button] { frame::dispatchMenuCommand(this, {0, button->objectName(), nullptr}); });
        } else {
            connect(button, &QAbstractButton::clicked, this, clicked);
        }
    }
}

bool CataloguePage::serverInUse() const
{
    const xbase::Table *table = tableServer();
    return table && table->isOpen();
}

QVariant CataloguePage::fieldAccess(QStringView name) const
{
    if (serverInUse() && tableServer()->fieldPos(name) > 0)
        return FieldGet(name);
    QObject *control = findChild<QObject *>(name.toString());
    if (auto *box = qobject_cast<QCheckBox *>(control))
        return box->isChecked();
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->text();
    if (auto *text = qobject_cast<QPlainTextEdit *>(control))
        return text->toPlainText();
    if (auto *group = qobject_cast<QButtonGroup *>(control))
        return group->checkedId();
    return control ? QVariant::fromValue(control) : QVariant();
}

void CataloguePage::fieldAssign(QStringView name, const QVariant &value)
{
    mAssigned.insert(name.toString(), value);
    if (serverInUse() && tableServer()->fieldPos(name) > 0) {
        FieldPut(name, value);
        return;
    }
    QObject *control = findChild<QObject *>(name.toString());
    if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(value.toBool());
    else if (auto *line = qobject_cast<QLineEdit *>(control))
        line->setText(value.toString());
    else if (auto *text = qobject_cast<QPlainTextEdit *>(control))
        text->setPlainText(value.toString());
    else if (auto *group = qobject_cast<QButtonGroup *>(control); group && group->button(value.toInt()))
        group->button(value.toInt())->setChecked(true);
}

void CataloguePage::showEvent(QShowEvent *event)
{
    frame::RecordDataWindow::showEvent(event);
    SHOW();
}

} // namespace catalogue
