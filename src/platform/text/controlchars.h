#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace kv {

// A control character (Unicode's Cc: U+0000–U+001F and U+007F–U+009F), the
// kind that breaks a line of a log or a command string. Asked per character of
// every logged request, so it does not go through the Unicode tables.
constexpr bool isControl(char32_t ch)
{
    return ch < 0x20 || (ch >= 0x7f && ch <= 0x9f);
}

constexpr bool isControl(QChar ch)
{
    return isControl(char32_t(ch.unicode()));
}

// The text with its control characters made visible: "\r", "\n", "\t" and
// "\xNN" for the others. A text without any comes back as it is, without a copy.
QString withControlsShown(const QString &text);

// How many characters of a text from outside a log line, a trace or a box shows.
inline constexpr qsizetype kShownCharacters = 200;

// A text from outside (a client's argument, a file's content) as a log line, a
// trace or a box shows it: its first kShownCharacters characters with their
// control characters made visible (withControlsShown), and for a longer text
// the mark "… (<n> Zeichen)" with its full length. A client's text can then
// neither grow the shared activity log nor fill a box without bound.
QString shownBounded(const QString &text);

} // namespace kv
