#pragma once

#include "platform/text/codepage.h"

#include <QString>

class QWidget;

namespace kv {

// Input that goes into a table must be text its code page can hold: the table
// layer would store any other character as "?", so that "Łódź" and "Śódź"
// became the same name. The windows refuse such input where it is made,
// before anything is written.

// Why the text cannot be stored in a field called label (as the window names
// it) of a table in that code page, naming the first character it cannot
// hold; empty when it can be stored.
QString unstorableText(const QString &label, const QString &text, kv::CodePage page = kv::CodePage::Cp1252);

// Whether the text can be stored; when it cannot, a warning box owned by owner,
// with the window's caption, says which character to replace.
bool acceptStorableText(QWidget *owner, const QString &caption, const QString &label, const QString &text,
                        kv::CodePage page = kv::CodePage::Cp1252);

} // namespace kv
