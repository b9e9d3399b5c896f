/*
 * Routes clicks on a form's buttons to one handler. A button inside a QButtonGroup listens through
 * its group's buttonClicked, filtered to itself, and any other button listens through its own
 * clicked signal.
 */
#include "catalogue/pages/buttonclicks.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace catalogue {

void connectButtonClicks(QObject *context, const QList<QAbstractButton *> &buttons,
                         const std::function<void(QAbstractButton *)> &clicked)
{
    for (QAbstractButton *button : buttons) {
        if (QButtonGroup *group = button->group()) {
            QObject::connect(group, &QButtonGroup::buttonClicked, context, [button, clicked](QAbstractButton *which) {
                if (which == button)
                    clicked(button);
            });
        } else {
            QObject::connect(button, &QAbstractButton::clicked, context, [button, clicked] { clicked(button); });
        }
    }
}

} // namespace catalogue
