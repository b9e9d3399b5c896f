#pragma once

#include <QList>

class QWidget;

namespace acad {

// The child windows of a window, first child first, each next sibling after it.
QList<QWidget *> childWindows(const QWidget *window);

} // namespace acad
