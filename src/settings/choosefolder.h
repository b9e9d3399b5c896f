#pragma once

#include <QString>

// Lets the user choose a folder in the system's folder dialog (no owner, the
// given title); the folder chosen, empty when cancelled.
QString CHOOSEFOLDER(const QString &title);
