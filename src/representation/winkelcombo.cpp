#include "representation/winkelcombo.h"

WINKELCOMBO::WINKELCOMBO(QWidget *owner)
    : QComboBox(owner)
{
    setEditable(true);
    // A typed angle is the control's value only; it never joins the list.
    setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: "15" typed would show as "150" while "15" is stored.
    setCompleter(nullptr);
    FILLWINKEL();
    setCurrentIndex(0);
}

void WINKELCOMBO::FILLWINKEL(int step)
{
    if (step <= 0)
        return;
    QStringList angles;
    for (int angle = 0; angle < 360; angle += step)
        angles.append(QStringLiteral("%1").arg(angle, 3));
    clear();
    addItems(angles);
}
