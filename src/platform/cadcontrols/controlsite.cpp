#include "platform/cadcontrols/controlsite.h"

#include "platform/automation/activation.h"
#include "platform/error/error.h"

#include <QLoggingCategory>
#include <QVBoxLayout>

namespace cadcontrols {

namespace {

Q_LOGGING_CATEGORY(lcControlSite, "kv.cadcontrols")

} // namespace

ControlSite::ControlSite(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

bool ControlSite::CreateControl(const QString &progId)
{
    delete mControl;
    QObject *object = nullptr;
    try {
        object = kv::createObject(progId).object();
    } catch (const kv::Error &error) {
        qCDebug(lcControlSite).noquote() << "no control" << progId << error.toString();
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget) {
        qCDebug(lcControlSite).noquote() << progId << "gives no control a form can hold";
        return false;
    }
    widget->setParent(this);
    layout()->addWidget(widget);
    widget->show();
    mControl = widget;
    return true;
}

} // namespace cadcontrols
