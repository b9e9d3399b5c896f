#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace frame {

// A version text "<edition> <build>", split at its first blank. The build
// starts with the build date as six digits, ddmmyy.
struct VersionText
{
    QString edition; // before the first blank
    QString build;   // everything after it

    friend bool operator==(const VersionText &, const VersionText &) = default;
};

// The text split at its first blank; none when it holds no blank.
std::optional<VersionText> splitVersion(QStringView text);

// The build date of a build text: characters 1-2 the day, 3-4 the month, 5-6
// the two-digit year (00-09 are 2000-2009, 10-99 are 1910-1999). The empty
// (null) date when they give no valid date; it counts as earlier than every date.
QDate buildDate(QStringView build);

// Whether a build text is exactly six digits: only such a build names a
// service pack file and its download folder.
bool isPackBuild(QStringView build);

// Whether a build date is earlier than another; the empty date is earlier
// than every valid date.
bool isEarlierBuild(const QDate &date, const QDate &than);

} // namespace frame
