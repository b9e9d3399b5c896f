#pragma once

#include <QString>

class QWidget;

// Lets the user choose a drawing ("AutoCAD-Zeichnungen", *.DWG) in an open
// dialog owned by the window; the file's Windows-form path, empty when cancelled.
QString CHOOSEDWGFILE(QWidget *owner);
