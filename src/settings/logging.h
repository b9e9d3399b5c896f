#pragma once

#include <QString>

// Writes one line to the activity log when logging is on: the date and time,
// the computer's name, a tab and the text. Control characters of the text
// (line breaks, tabs) are written as visible escapes ("\r", "\n", "\t", "\x1b"),
// so that a text from outside cannot start a line of its own. Without a log
// nothing happens.
void LOGGING(const QString &text);
