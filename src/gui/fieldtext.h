#pragma once

#include "platform/text/codepage.h"
#include "xbase/fielddef.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace kv {

// How the data windows show a field's value as text and read what the user
// typed back into a value of the field's type. Numbers are written with "." as
// decimal separator and dates as "dd.mm.yyyy", as everywhere in the program.
class FieldText
{
public:
    // What kind of editor a field gets.
    enum class Kind {
        Text,    // C
        Number,  // N, F
        Date,    // D
        Logical, // L: a check box
        Memo,    // M: several lines
        ReadOnly // any type the table layer only reads (Visual FoxPro, binary memos, unknown)
    };

    // The kind of a field.
    static Kind kindOf(const xbase::FieldDef &field);

    // Whether the user may change the field.
    static bool isEditable(const xbase::FieldDef &field) { return kindOf(field) != Kind::ReadOnly; }

    // The value as the views show it.
    static QString display(const xbase::FieldDef &field, const QVariant &value);

    // The value typed as text; none when the text is no value of the field's
    // type, holds a character the table's code page cannot (it would be stored
    // as "?"), or the field cannot be edited. Empty text is the empty value.
    static std::optional<QVariant> parse(const xbase::FieldDef &field, const QString &text,
                                         kv::CodePage page = kv::CodePage::Cp1252);

    // The German message for text that parse() refused.
    static QString invalidInput(const xbase::FieldDef &field, const QString &text,
                                kv::CodePage page = kv::CodePage::Cp1252);

    // The number of characters an editor of the field shows at once.
    static int displayWidth(const xbase::FieldDef &field);
};

} // namespace kv
