#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace xbase {
class Table;
} // namespace xbase

namespace tables {

// A text that does not fit the character field it is meant for.
struct FieldOverflow
{
    QString field;      // the field's name as the table spells it
    int width = 0;      // the characters the field holds
    qsizetype length = 0; // the characters of the text
};

// Whether a text, without its trailing blanks, fits a character field of the
// table as the table layer stores it (one character a byte; the layer cuts
// what is longer); the overflow when it does not. Any other field, and a field the table lacks,
// takes the text here.
std::optional<FieldOverflow> fieldOverflow(const xbase::Table &table, QStringView field, const QString &text);

// "es hat 203 Zeichen, das Feld Z_PFAD fasst höchstens 200 Zeichen": the end
// of a German message that names the field and its limit.
QString fieldOverflowText(const FieldOverflow &overflow);

} // namespace tables
