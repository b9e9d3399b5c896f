#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace catalogue {

// One record of the template's text: its fields by name with their values as
// written, in the order of the line.
using TemplateRecord = QList<QPair<QString, QString>>;

// The records of the template's readable text (share/catalogue/ZANT.txt): one
// per line, "NAME=value" cells separated by "|", trimmed; a value in double
// quotes stands as written; "\n" in a value is a line break (CR LF). Lines
// that begin with "#" and blank lines are skipped. UTF-8. None, with the
// file and line in error, when it cannot be read or a cell has no name.
std::optional<QList<TemplateRecord>> readTemplateText(const QString &hostPath, QString *error = nullptr);

// The installation's template text.
QString templateTextFile();

} // namespace catalogue
