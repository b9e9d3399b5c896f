#pragma once

#include <QString>

namespace frame {

// An address of the help system split in two: the help file as the program
// names it ("C:\ZONARA\SYS\korva5.chm") and the window type after the ">" that
// follows the file name (empty when none is given).
struct HelpAddress
{
    QString file;
    QString windowType;
};

// Splits an address.
HelpAddress parseHelpAddress(const QString &address);

// The form a help file has here, by the extension the program names it with:
// a compiled help ".chm" is the compiled Qt help ".QCH" of the same name, a
// help ".hlp" one page ".HTML". Empty for any other name.
QString helpFileForm(const QString &file);

// Whether the form of the help file exists (names found without case).
bool helpFileExists(const QString &file);

// The window type of the help files that shows a page alone; every other one
// shows contents and index beside the page.
inline const QString kPageOnlyWindowType = QStringLiteral("SmallWin");

// The reserved start of the identifiers under which a compiled help keeps its
// associative links (ALinks); context numbers are identifiers without it.
inline const QString kALinkPrefix = QStringLiteral("alink:");

} // namespace frame
