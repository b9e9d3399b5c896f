#pragma once

#include <QList>

#include <functional>

class QAbstractButton;
class QObject;

namespace catalogue {

// Connects the clicks on buttons of a form to a handler, once per click: a
// button of a radio group when its group reports it clicked (after a field
// bound to the group was written), any other button when it is clicked. The
// connections end with the context.
void connectButtonClicks(QObject *context, const QList<QAbstractButton *> &buttons,
                         const std::function<void(QAbstractButton *)> &clicked);

} // namespace catalogue
