/*
 * Walks a form's child widgets depth-first, in child order, to list its controls. The walk
 * descends through plain panels, scroll-area contents and group boxes, and skips windows, data
 * windows and widgets marked by setNotAControl.
 */
#include "gui/formcontrols.h"

#include "gui/mydatawindow.h"

#include <QFrame>
#include <QGroupBox>
#include <QScrollArea>
#include <QWidget>

namespace frame {

namespace {

constexpr char kNotAControl[] = "kvNotAControl";

bool isPanel(const QWidget *widget)
{
    // The meta-object must match exactly, so subclasses of QWidget or QFrame count as controls,
    // not panels.
    const QMetaObject *meta = widget->metaObject();
    return meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject;
}

void collect(const QWidget *parent, QList<QWidget *> &controls)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow() || widget->property(kNotAControl).toBool()
            || qobject_cast<MyDataWindow *>(widget))
            continue;
        if (auto *area = qobject_cast<QScrollArea *>(widget)) {
            // Only the scroll area's content widget is walked, not its viewport or scroll bars.
            if (area->widget())
                collect(area->widget(), controls);
        } else if (isPanel(widget)) {
            collect(widget, controls);
        } else {
            controls.append(widget);
            // The group box counts as a control itself, and its children are listed right after
            // it.
            if (qobject_cast<QGroupBox *>(widget))
                collect(widget, controls);
        }
    }
}

} // namespace

QList<QWidget *> formControls(const QWidget *form)
{
    QList<QWidget *> controls;
    if (form)
        collect(form, controls);
    return controls;
}

void setNotAControl(QWidget *widget)
{
    widget->setProperty(kNotAControl, true);
}

} // namespace frame
