#pragma once

#include "settings/languagetable.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace frame {

// The language libraries are text tables of numbered texts in the installation,
// one per language, beside the program in the work folder: ZA_DEUTSCH.TXT,
// ZA_ENGLISH.TXT, ZA_ITALIANO.TXT and ZA_FRANCAIS.TXT. Each line holds a number,
// white space and the text in double quotes, in UTF-8; inside the quotes \r, \n,
// \t, \" and \\ stand for carriage return, line feed, tab, quote and backslash.
// Lines beginning with "#" and blank lines are comments.

// The file name of the language table for a language name (upper case, as in
// gcLanguage): the first of DEUTSCH, ENGLISH, ITALIANO and FRANCAIS that the
// name begins with chooses its table; any other name, an empty one too,
// chooses ZA_DEUTSCH.TXT.
QString languageLibraryFor(QStringView language);

// The texts of a table's content. A line that cannot be read is left out and
// traced; the other lines count.
LanguageTable parseLanguageTable(const QByteArray &content);

// Loads a language table by its bare file name, as a library is found: in the
// program's folder (the work folder), then in the current folder. None when the
// file is found nowhere or cannot be read.
std::shared_ptr<const LanguageTable> loadLanguageLibrary(const QString &fileName);

} // namespace frame
