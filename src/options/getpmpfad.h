#pragma once

#include <QString>

// Lets the user choose a folder in the system's folder dialog, without owner,
// titled "Standardverzeichnis für " + the subject, starting at the folder the
// field holds now (or its nearest existing parent); the folder as the dialog
// gives it, empty when cancelled.
QString GetPMPfad(const QString &subject, const QString &current = {});
