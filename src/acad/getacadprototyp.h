#pragma once

#include <QString>

class QWidget;

// Lets the user choose a drawing template ("*.DWT") in the SYS folder; the full
// Windows-form path of the file chosen, empty when cancelled.
QString GETACADPROTOTYP(QWidget *owner);
