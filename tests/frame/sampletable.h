#pragma once

#include <QDate>
#include <QString>

namespace frametest {

// The fields of the sample table, one of every kind a data window edits.
inline constexpr int kNr = 1;      // N 5
inline constexpr int kName = 2;    // C 30
inline constexpr int kPlace = 3;   // C 24
inline constexpr int kDate = 4;    // D
inline constexpr int kValid = 5;   // L
inline constexpr int kArea = 6;    // N 10,2
inline constexpr int kNote = 7;    // M
inline constexpr int kSampleRecords = 4;

// Creates the sample table of planning projects at a Windows-form path (a
// memo file goes with it) with kSampleRecords records.
void writeSampleTable(const QString &path);

} // namespace frametest
