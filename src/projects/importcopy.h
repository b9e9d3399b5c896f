#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace projects {

// Copies files into a folder (Windows form, ending in "\"), in the order
// given: the drawings page's import and the drop onto a page's list. Sources
// are Windows-form paths or host paths (dropped from anywhere). An existing
// target is replaced only after the user said Yes to a question naming both
// files' sizes, dates and times; the copy replaces it whole or leaves it as it
// was. A file dropped onto its own folder is not copied onto itself. A failed
// copy is not reported to the user, only traced.
void importCopy(QWidget *owner, const QStringList &sources, const QString &targetFolder);

} // namespace projects
