#pragma once

#include <QString>

// Lets the user choose a folder in the system's folder dialog, without owner,
// titled "Standardverzeichnis für " + the subject; the folder as the dialog
// gives it, empty when cancelled.
QString GetPMPfad(const QString &subject);
