/*
 * Maps each field's type letter to an editor kind with kindOf, and every other member switches on
 * that kind. display turns a stored value into text, and parse turns typed text back into a value.
 * invalidInput words the refusal when parse returns none, and displayWidth sizes the editor.
 * Fields of the read-only kind fall back to the value's own runtime type in display and are always
 * refused by parse.
 */
#include "gui/fieldtext.h"

#include "gui/storabletext.h"

#include "platform/text/germandate.h"
#include "platform/text/lettercase.h"
#include "platform/text/numbertext.h"
#include "xbase/fieldvalue.h"

#include <QDateTime>

namespace kv {

FieldText::Kind FieldText::kindOf(const xbase::FieldDef &field)
{
    switch (field.type) {
    case 'C': return Kind::Text;
    case 'N':
    case 'F': return Kind::Number;
    case 'D': return Kind::Date;
    case 'L': return Kind::Logical;
    // A type 'M' field counts as an editable memo only when isMemo() says so; every other 'M'
    // field becomes read-only.
    case 'M': return field.isMemo() ? Kind::Memo : Kind::ReadOnly;
    default: return Kind::ReadOnly;
    }
}

QString FieldText::display(const xbase::FieldDef &field, const QVariant &value)
{
    switch (kindOf(field)) {
    case Kind::Text: return xbase::withoutTrailingBlanks(value.toString());
    case Kind::Number: return kv::formatNumber(value.toDouble(), field.decimals);
    case Kind::Date: return kv::formatGermanDate(value.toDate());
    case Kind::Logical: return value.toBool() ? QStringLiteral("J") : QStringLiteral("N");
    case Kind::Memo: return value.toString();
    case Kind::ReadOnly: break;
    }
    // A read-only field's type letter gives no editor kind, so the variant's runtime type decides
    // the format instead.
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime stamp = value.toDateTime();
        // An invalid timestamp shows as empty text rather than as a malformed date.
        return stamp.isValid() ? kv::formatGermanDate(stamp.date()) + u' ' + stamp.time().toString(u"hh:mm:ss")
                               : QString();
    }
    // Type 'Y' values always get four decimals, whatever the field's decimals say.
    case QMetaType::Double: return kv::formatNumber(value.toDouble(), field.type == 'Y' ? 4 : field.decimals);
    // Bytes show as upper-case hex pairs separated by blanks, e.g. bytes 0x0a and 0xff give "0A
    // FF".
    case QMetaType::QByteArray: return QString::fromLatin1(value.toByteArray().toHex(' ')).toUpper();
    default: return value.toString();
    }
}

std::optional<QVariant> FieldText::parse(const xbase::FieldDef &field, const QString &text, kv::CodePage page)
{
    const QString trimmed = text.trimmed();
    switch (kindOf(field)) {
    case Kind::Text:
    case Kind::Memo:
        // The untrimmed text is both checked and stored, so leading and trailing blanks survive in
        // text and memo fields.
        if (kv::firstUnencodable(text, page))
            return std::nullopt;
        return QVariant(text);
    case Kind::Number: {
        // Blank input in a number field stores zero rather than being refused.
        if (trimmed.isEmpty())
            return QVariant(0.0);
        // A comma would be read as a thousands separator, so "3,5" would become
        // 35: in an editor it is refused rather than guessed at.
        if (trimmed.contains(u','))
            return std::nullopt;
        const std::optional<double> number = kv::parseNumber(trimmed);
        return number ? std::optional<QVariant>(QVariant(*number)) : std::nullopt;
    }
    case Kind::Date: {
        // Blank input in a date field stores the invalid QDate, the empty date.
        if (trimmed.isEmpty())
            return QVariant(QDate());
        const QDate date = kv::parseGermanDate(trimmed);
        return date.isValid() ? std::optional<QVariant>(QVariant(date)) : std::nullopt;
    }
    case Kind::Logical: {
        // The text is upper-cased so "ja", "Ja" and "JA" all match; the empty text is in the no
        // list, so a blank logical field stores false.
        const QString word = kv::upper(trimmed);
        for (const char *yes : {"J", "JA", "T", ".T.", "Y"})
            if (word == QLatin1String(yes))
                return QVariant(true);
        for (const char *no : {"", "N", "NEIN", "F", ".F."})
            if (word == QLatin1String(no))
                return QVariant(false);
        return std::nullopt;
    }
    case Kind::ReadOnly: break;
    }
    return std::nullopt;
}

QString FieldText::invalidInput(const xbase::FieldDef &field, const QString &text, kv::CodePage page)
{
    QString rule;
    switch (kindOf(field)) {
    case Kind::Text:
    case Kind::Memo:
        // For text and memo fields, unstorableText's message wins when it has one; the generic
        // rule below is used only when it returns empty.
        if (const QString why = unstorableText(field.name, text, page); !why.isEmpty())
            return why;
        rule = QStringLiteral("Das Feld lässt sich nicht ändern.");
        break;
    case Kind::Number: rule = QStringLiteral("Bitte geben Sie eine Zahl mit Punkt als Dezimaltrennzeichen ein."); break;
    case Kind::Date: rule = QStringLiteral("Bitte geben Sie ein Datum in der Form TT.MM.JJJJ ein."); break;
    case Kind::Logical: rule = QStringLiteral("Bitte geben Sie J oder N ein."); break;
    default: rule = QStringLiteral("Das Feld lässt sich nicht ändern."); break;
    }
    // Example: the text " 3,5 " for number field MENGE gives the trimmed value in quotes, the
    // field name, CR LF and then the number rule.
    return QStringLiteral("Der Wert \"%1\" passt nicht in das Feld %2.\r\n%3").arg(text.trimmed(), field.name, rule);
}

int FieldText::displayWidth(const xbase::FieldDef &field)
{
    switch (kindOf(field)) {
    // Width is clamped to 4..60, so a length-100 field shows 60 characters and a length-2 field
    // shows 4.
    case Kind::Text: return qBound(4, field.length, 60);
    // One place more than the length, e.g. length 10 gives 11, with at least 4.
    case Kind::Number: return qMax(4, field.length + 1);
    case Kind::Date: return 10;
    case Kind::Logical: return 1;
    case Kind::Memo: return 60;
    case Kind::ReadOnly: break;
    }
    // 'T' and '@' get 19 characters, the length of the "dd.mm.yyyy hh:mm:ss" text display writes;
    // other read-only fields get twice their length, clamped to 4..30.
    return field.type == 'T' || field.type == '@' ? 19 : qBound(4, field.length * 2, 30);
}

} // namespace kv
