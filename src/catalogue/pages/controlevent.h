#pragma once

#include "platform/text/lettercase.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace catalogue {

// The control event a page's handlers receive (BUTTONCLICK, EDITCHANGE,
// LISTBOXSELECT, LISTBOXCLICK): the control the user acted on, named by
// NAMESYM, its object name in upper case, as the handlers compare it.
class ControlEvent
{
public:
    explicit ControlEvent(QObject *control)
        : mControl(control)
    {
    }

    // The control; null when it is gone.
    QObject *Control() const { return mControl.data(); }

    // The control's name in upper case; empty when it has none or is gone.
    QString NAMESYM() const { return mControl ? kv::upper(mControl->objectName()) : QString(); }

    // The control as its class; null when it is another or gone.
    template<typename T>
    T *control() const
    {
        return qobject_cast<T *>(mControl.data());
    }

    // Whether the event is about that control.
    bool is(const QObject *control) const { return control && mControl == control; }

private:
    QPointer<QObject> mControl;
};

} // namespace catalogue
