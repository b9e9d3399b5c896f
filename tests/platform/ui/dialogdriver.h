#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

// Acts on the first visible top-level widget of type T once the modal loop that
// shows it runs. Looks again on each turn of the event loop, a bounded number of
// times; no timer waits on real time.
template<typename T>
void whenShown(std::function<void(T *)> action, int turns = 50)
{
    QTimer::singleShot(0, [action = std::move(action), turns]() mutable {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<T *>(widget); found && found->isVisible()) {
                action(found);
                return;
            }
        }
        if (turns > 0)
            whenShown<T>(std::move(action), turns - 1);
        else
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " was shown";
    });
}

} // namespace testsupport
