#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

namespace kv {

// "dd.mm.yyyy"; an empty (null) date gives the empty text.
QString formatGermanDate(const QDate &date);

// "dd.mm.yyyy" as an xBase date field shows it: an empty (null) date keeps
// the points between blanks, "  .  .    ".
QString formatGermanDateField(const QDate &date);

// Reads "d.m.yy" or "dd.mm.yyyy". Two-digit years count from 1910 (00-09 are
// 2000-2009, 10-99 are 1910-1999). Anything that is not a real date gives a null date.
QDate parseGermanDate(QStringView text);

// The year a two-digit year stands for.
int expandTwoDigitYear(int yy);

// xBase DTOS form "yyyymmdd"; an empty date gives eight blanks.
QString dateToDtos(const QDate &date);

// Reads "yyyymmdd"; blanks or anything invalid give a null date.
QDate dateFromDtos(QStringView text);

} // namespace kv
