#pragma once

#include "platform/cadcontrols/listboxentry.h"

#include <QByteArrayView>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

namespace cadcontrols {

// A hatch pattern file (*.PAT) is Windows-1252 text. A line that begins with
// "*" starts a pattern: "*name[, description]". Each line after it that is no
// comment (";") describes one family of parallel lines:
//   angle, x-origin, y-origin, delta-x, delta-y[, dash-1, ...]
// delta-x runs along the line, delta-y across it; a positive dash is drawn, a
// negative one is a gap, 0 is a dot, and no dashes draw the line solid.

// What a pattern file may hold; a file beyond one of them is refused whole.
namespace hatchlimits {
inline constexpr qint64 kFileBytes = 4 * 1024 * 1024;
inline constexpr qsizetype kLineBytes = 4096;
inline constexpr int kPatterns = 16384;
inline constexpr int kFamiliesPerPattern = 1024;
inline constexpr int kDashesPerFamily = 64;
} // namespace hatchlimits

// One family of parallel lines of a pattern, in drawing units and degrees.
struct HatchLineFamily
{
    double angle = 0;
    QPointF origin;       // the base point of one of the lines
    QPointF offset;       // to the next line: x along the line, y across it
    QList<double> dashes; // empty: solid

    bool operator==(const HatchLineFamily &) const = default;
};

// One pattern of a file.
struct HatchPattern
{
    QString name;        // between "*" and the first comma, as written
    QString description; // after the first comma, blanks off at both ends
    QList<HatchLineFamily> families;
};

// The sub-system of the errors the reading raises.
inline constexpr const char *kHatchPatternSubSystem = "HATCHPATTERN";

// The patterns of a pattern file's content, in the file's order; fileName
// names the file in an error. A malformed family line is skipped, a header
// without a comma names the pattern by the rest of its line. Throws kv::Error
// when the content holds binary data or goes beyond a limit.
QList<HatchPattern> parseHatchPatterns(QByteArrayView content, const QString &fileName);

// The patterns of the file at a Windows-form path, opened for reading only.
// Throws kv::Error naming the file when it cannot be opened or read, is no
// regular file, or parseHatchPatterns refuses it.
QList<HatchPattern> readHatchPatternFile(const QString &windowsPath);

// The entries a pattern list shows: text "name (description)", or the bare
// name without a description; value the name. In the file's order.
QList<ListBoxEntry> hatchPatternEntries(const QList<HatchPattern> &patterns);

// The first pattern whose name is the given one, both trimmed and compared
// without regard to case; nothing when there is none.
std::optional<HatchPattern> findHatchPattern(const QList<HatchPattern> &patterns, QStringView name);

} // namespace cadcontrols
