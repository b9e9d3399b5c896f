#pragma once

#include <QString>

class QWidget;

namespace catalogue {

// Tells the user in a warning box of the importing window, under the import's
// caption, that a file from elsewhere is not imported and why (in German).
// The one form of every import refusal of the catalogue's windows.
void showImportRefusal(QWidget *owner, const QString &caption, const QString &file, const QString &why);

} // namespace catalogue
