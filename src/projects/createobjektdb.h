#pragma once

#include <QString>

#include <functional>

// Creates the balance table of a drawing for CREATEDB: folder + kind (trimmed,
// upper case) + "_" + name (trimmed) + ".DBF", FLAECHE with the decimals the
// text gives (balancetablefile.h). Tells the status line "Ich erzeuge die
// Datenbank " and the path first; when the table cannot be made the warning
// "Fehler beim Erzeugen der Sachdatenbank!" says why it may be so, and the
// answer is false.
bool CREATEOBJEKTDB(const QString &name, const QString &decimals, const QString &kind, const QString &folder,
                    const std::function<void(const QString &)> &showStatus = {});
