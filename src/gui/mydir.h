#pragma once

#include "platform/winpath/winpath.h"

#include <QList>
#include <QString>

// The files matching a mask with folder ("C:\ZONARA\PRG\ZANT14.ARX", "C:\X\*.DWG";
// a bare mask means the current folder), each with name, size, date, time and
// attributes, sorted by name without case; empty when nothing matches or the
// folder is missing. Folders are not listed.
QList<winpath::DirEntry> MyDir(const QString &mask);
