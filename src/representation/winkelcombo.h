#pragma once

#include <QComboBox>

// The editable angle list of the symbol and hatch pages: whole degrees from 0
// in one step, each text right-aligned in three characters (" 30") and also
// its value. The aligned texts keep a sorted list in the order of the angles.
// What the user types is the value as well.
class WINKELCOMBO : public QComboBox
{
    Q_OBJECT

public:
    // Editable, filled with the default step, the first angle selected.
    explicit WINKELCOMBO(QWidget *owner);

    // Replaces the items by the angles 0, step, 2·step … below 360; step
    // divides 360 for every caller.
    void FILLWINKEL(int step = 30);
};
