#include "options/radiogroupvalue.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace options {

QString radioGroupValue(const QButtonGroup &group)
{
    return group.checkedButton() ? QString::number(group.checkedId()) : QString();
}

void setRadioGroupValue(QButtonGroup &group, const QString &value)
{
    for (QAbstractButton *button : group.buttons()) {
        if (QString::number(group.id(button)) == value)
            button->setChecked(true);
    }
}

} // namespace options
