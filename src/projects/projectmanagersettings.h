#pragma once

#include <QString>

// The settings of the project window's pages under HKEY_CURRENT_USER, in the
// product key's subkey "Projektmanager": per page name (the drawings page's is
// "Zeichnungen") the view of its file list under "Ansicht" and its file mask
// under "Dateityp", and the drawings page's two numbers under "Tabzeichnung".
namespace projects {

// The drawings page's name for its settings.
inline const QString kDrawingsPageName = QStringLiteral("Zeichnungen");

// The stored view of a page: "RB_GROSS", "RB_KLEIN", "RB_LISTE" or "RB_DETAIL"; empty when missing.
QString storedView(const QString &page);
void storeView(const QString &page, const QString &view);

// The stored file mask of a page; empty when missing.
QString storedFileMask(const QString &page);
void storeFileMask(const QString &page, const QString &mask);

// A number of the drawings page under "Tabzeichnung" ("Voransicht", "Detailinfo"); 0 when missing.
int storedDrawingsPageNumber(const QString &name);
void storeDrawingsPageNumber(const QString &name, int value);

// The view group's number of a stored view (1 large icons, 2 small icons,
// 3 list, 4 details); 0 for another text.
int viewNumber(const QString &view);

// The stored text of a view group's number; empty for another number.
QString viewText(int number);

} // namespace projects
