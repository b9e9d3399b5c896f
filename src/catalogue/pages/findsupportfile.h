#pragma once

#include <QString>
#include <QStringList>

// The first folder of the CAD system's support path that holds a file: the
// extension (without the dot) is appended with its dot unless the name ends
// in it already (case counts); each folder is tested as NORMALIZEDIRPATH makes
// it (absolute, with "\") and returned as written in the list. Empty when no
// folder holds the file.
QString FINDSUPPORTFILE(const QStringList &folders, const QString &fileName, const QString &extension);
