#include "acad/childwindows.h"

#include <QWidget>

namespace acad {

QList<QWidget *> childWindows(const QWidget *window)
{
    return window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

} // namespace acad
