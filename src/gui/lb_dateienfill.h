#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// The files matching the right-trimmed path followed by the upper-cased mask
// (MyDir), one row per file: name, size, date, time ("hh:mm:ss") and
// attributes. When nothing matches, one placeholder row: "[NAMENLOS]" when the
// mask names DWG files, else "[keine]", then " ", 0, the empty date and
// "00:00:00".
QList<QVariantList> LB_DATEIENFILL(const QString &path, const QString &mask);
