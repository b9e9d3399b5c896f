#pragma once

#include <QString>
#include <QStringList>

namespace kv {

// Writes a ZIP archive at target (a Windows-form path) that holds the files
// (Windows-form paths), in their order, each under its plain file name and
// deflated at level 9. The archive is written under a temporary name beside
// the target and renamed over it once complete: a file it replaces, ZIP or
// not, ends up holding exactly these entries, and a failure leaves it as it
// was. False, with the reason in German in why, when a file is missing, two
// files share a name (without regard to case), the target is a folder or the
// writing fails.
bool writeZip(const QString &target, const QStringList &files, QString *why = nullptr);

} // namespace kv
