#pragma once

#include <QPointer>
#include <QWidget>

namespace cadcontrols {

// The place of a control on a form, as the CAD system's controls were hosted:
// the form reserves the site, and the window's code creates the control in it
// by ProgID through the automation layer. The control fills the site.
class ControlSite : public QWidget
{
    Q_OBJECT

public:
    explicit ControlSite(QWidget *parent = nullptr);

    // Creates the control registered under the ProgID and puts it into the site
    // in place of an earlier one. False when the ProgID is not registered, its
    // factory fails or gives no widget; the site then stays empty.
    bool CreateControl(const QString &progId);

    // The control in the site; null while there is none.
    QWidget *control() const { return mControl; }

    // The control as its class; null while there is none or it is another.
    template<typename T>
    T *control() const
    {
        return qobject_cast<T *>(mControl.data());
    }

private:
    QPointer<QWidget> mControl;
};

} // namespace cadcontrols
